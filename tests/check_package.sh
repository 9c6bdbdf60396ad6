#!/usr/bin/env bash
# Checks the problem package as a judge that takes the problem package format
# (legacy) would take it:
#   files:        every name is one the format allows, and nothing but the
#                 package's parts is there: no hidden file but DOMjudge's
#                 .timelimit, no leftover of a build; the statement PDF where
#                 the build makes one; the data are the cases that the
#                 manifest gives this statement, in their groups, in the
#                 folder and in the zip; the zip holds the folder's files,
#                 byte for byte; the statement and problem.yaml say what the
#                 data need;
#   submissions:  each submission, compiled and run as a judge compiles and
#                 runs its language, gets its folder's verdict on the data in
#                 the judge's order under the package's time limit, counted
#                 in processor time as judges count it: AC on every case, or
#                 WA or TLE on the first it fails. The limit is at least 5
#                 times the slowest case of each accepted submission, and a
#                 time_limit_exceeded one still runs out of 10 times it.
# Usage: check_package.sh files|submissions PACKAGE SHORTEST LONGEST MANIFEST PDF
#   SHORTEST is the statement's shortest length (0 where it allows the empty
#   string), MANIFEST the cases' manifest.txt, and PDF ON where the package
#   holds the statement as PDF.
set -euo pipefail
trap 'echo "check_package: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 6)) || { echo "usage: $0 files|submissions PACKAGE SHORTEST LONGEST MANIFEST PDF" >&2; exit 2; }
check=$1 package=$(realpath "$2") shortest=$3 longest=$4 manifest=$(realpath "$5") pdf=$6
# A judge runs the cases in the byte order of their names; the paths keep
# the letters of the locale they are in.
export LC_COLLATE=C
# shellcheck source=tests/run_case.sh
source "$(dirname "$0")/run_case.sh"
scratch=$run_case_folder

fail() {
    echo "check_package: $*" >&2
    exit 1
}

# The data files that the manifest gives this statement's package: N.in and
# N.ans of each case it holds, in the case's group, and N.desc beside those
# that are not the run's.
manifest_data() {
    awk -v empty_allowed=$((shortest == 0)) '
        /^[^#]/ && (NF != 5 || $1 !~ /^[0-9]+$/) { print "manifest: not a case: " $0 > "/dev/stderr"; exit 1 }
        /^[^#]/ && ($4 == "both" || empty_allowed) {
            print "data/" $5 "/" $1 ".in"
            print "data/" $5 "/" $1 ".ans"
            if ($2 != "run") print "data/" $5 "/" $1 ".desc"
        }' "$manifest" | sort
}

# Fails where the data files LISTED in WHERE (the folder, the zip) are not
# those of the manifest, naming each case that is missing or extra.
compare_data() {
    local where=$1 listed=$2 difference path number faults=""
    difference=$(comm -3 <(manifest_data) <(sort <<<"$listed"))
    [[ -n $difference ]] || return 0
    while IFS= read -r path; do
        number=$(basename "$path")
        number=${number%%.*}
        if [[ $path == $'\t'* ]]; then
            faults+=$'\n'"  case $number: ${path#$'\t'} is in $where, but the manifest does not give it"
        else
            faults+=$'\n'"  case $number: $path is missing from $where"
        fi
    done <<<"$difference"
    fail "the data in $where are not the manifest's cases for this statement:$faults"
}

check_files() {
    local name path
    name=$(basename "$package")
    [[ $name =~ ^[a-z0-9]+$ ]] || fail "the package's name, $name, is not lowercase letters and digits"
    while IFS= read -r path; do
        [[ $path == .timelimit || $(basename "$path") =~ ^[a-zA-Z0-9][a-zA-Z0-9_.-]{0,253}[a-zA-Z0-9]$ ]] ||
            fail "$path: a name that the format does not allow"
        [[ -d $package/$path ]] ||
            [[ $path =~ ^(\.timelimit|problem\.yaml|problem_statement/problem\.en\.tex|input_validators/validate\.cpp)$ ]] ||
            [[ $path == problem_statement/problem.pdf && $pdf == ON ]] ||
            [[ $path =~ ^data/(sample|secret)/[0-9]+\.(in|ans|desc)$ ]] ||
            [[ $path =~ ^submissions/(accepted|wrong_answer|time_limit_exceeded)/([a-z_]+\.(c|cpp|py)|[A-Z][A-Za-z]+\.java)$ ]] ||
            fail "$path: no part of a problem package"
    done < <(cd "$package" && find . -mindepth 1 -printf '%P\n')
    [[ $(<"$package/.timelimit") =~ ^[1-9][0-9]*$ ]] || fail ".timelimit holds no whole number of seconds"
    if [[ $pdf == ON ]]; then
        [[ $(head -c 5 "$package/problem_statement/problem.pdf") == %PDF- ]] ||
            fail "problem_statement/problem.pdf is missing or no PDF"
    fi

    local listed
    listed=$(cd "$package" && find data -type f)
    compare_data "the folder" "$listed"
    for path in "$package"/data/*/*; do
        case $path in
            *.in) [[ -f ${path%.in}.ans ]] || fail "$path has no .ans" ;;
            *) [[ -f ${path%.*}.in ]] || fail "$path has no .in" ;;
        esac
        [[ $path != *.ans ]] || [[ $(cat "$path") =~ ^[OX]$ ]] || fail "$path is not O or X"
    done

    listed=$(cmake -E tar tf "$package.zip" | { grep '^data/.*[^/]$' || true; })
    compare_data "the zip" "$listed"
    mkdir "$scratch/unzipped"
    (cd "$scratch/unzipped" && cmake -E tar xf "$package.zip")
    [[ -n $(ls -A "$scratch/unzipped") ]] || fail "$package.zip: nothing extracted"
    diff -r "$package" "$scratch/unzipped" || fail "$package.zip does not hold the folder's files"

    local statement=$package/problem_statement/problem.en.tex longest_text=$longest
    while [[ $longest_text =~ ^([0-9]+)([0-9]{3})(.*)$ ]]; do
        longest_text="${BASH_REMATCH[1]}\\,${BASH_REMATCH[2]}${BASH_REMATCH[3]}"
    done
    grep -q -F "between \$$shortest\$ and \$$longest_text\$" "$statement" ||
        fail "the statement does not give the lengths $shortest to $longest"
    grep -q -F 'Output \texttt{O} if the string is correctly nested, and \texttt{X}' "$statement" ||
        fail "the statement does not give the answers O and X"
    grep -q -F 'the capital letters \textsf{O} and \textsf{X}, not the digit zero' "$statement" ||
        fail "the statement does not tell the letter O from the digit 0"
    # The judges' default check ignores case unless told otherwise.
    grep -q -x 'validator_flags: case_sensitive' "$package/problem.yaml" ||
        fail "problem.yaml does not make the answers' check case-sensitive"
    # The format's licences; all but the public domain need a rights owner.
    if ! grep -q -E '^license: (cc by|cc by-sa|cc0|educational|permission)$' "$package/problem.yaml" ||
        ! grep -q -E '^rights_owner: .+' "$package/problem.yaml"; then
        fail "problem.yaml has no licence from the format's list with its rights owner"
    fi
    for key in name source uuid; do
        grep -q -E "^$key: .+" "$package/problem.yaml" || fail "problem.yaml has no $key"
    done
    # The time limit is .timelimit's, for DOMjudge; Kattis sets its own.
    if grep -q -E '^limits:' "$package/problem.yaml"; then
        fail "problem.yaml sets limits that the data do not need"
    fi
    echo "$(basename "$package"): $(cd "$package" && find . -type f | wc -l) files, each a part of the package"
}

# The verdict that PROGRAM gets with a time limit of SECONDS of processor
# time: AC, or the verdict of the first case it fails, in the order a judge
# runs them; a run is stopped at 10 times the limit on the clock. Prints the
# verdict, then the most processor time a case took, in microseconds.
judge() {
    local seconds=$1 program=$2 input slowest=0
    for input in $(cd "$package/data" && find sample secret -name '*.in' | sort -t / -k 1,1 -k 2,2); do
        run_case unlimited $((seconds * 10)) "$program" "$package/data/$input"
        slowest=$((run_case_cpu > slowest ? run_case_cpu : slowest))
        if [[ $run_case_verdict == timeout ]] || ((run_case_cpu > seconds * 1000000)); then
            echo "TLE on $input $slowest $run_case_verdict" && return
        fi
        case $run_case_verdict in
            crash) echo "RTE on $input $slowest" && return ;;
            wrong) echo "WA on $input $slowest" && return ;;
        esac
    done
    echo "AC $slowest"
}

# Judges every submission of SOURCES with a limit of SECONDS, all at once,
# each with a folder of its own, and prints their verdicts in their order.
judge_all() {
    local seconds=$1 source index=0 pids=() pid
    shift
    for source in "$@"; do
        (
            run_case_folder=$scratch/judged-$index
            mkdir "$run_case_folder"
            judge "$seconds" "$scratch/programs/$(basename "$source")" >"$run_case_folder/verdict"
        ) &
        pids+=($!)
        index=$((index + 1))
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || fail "judging a submission with $seconds s failed"
    done
    for ((index = 0; index < $#; index++)); do
        cat "$scratch/judged-$index/verdict"
    done
}

# Makes SOURCE into the program $scratch/programs/NAME (NAME the source's
# file name), compiled as Kattis compiles its language and run as it runs it.
compile() {
    local source=$1 program
    program=$scratch/programs/$(basename "$source")
    case $source in
        *.c) gcc -g -O2 -std=gnu17 -static -o "$program" "$source" -lm ;;
        *.cpp) g++ -g -O2 -std=gnu++17 -static -o "$program" "$source" ;;
        *.java)
            mkdir "$program.classes"
            javac -encoding UTF-8 -d "$program.classes" "$source"
            printf '#!/bin/sh\nexec java -Dfile.encoding=UTF-8 -XX:+UseSerialGC -Xss64m -Xmx2048m -cp "%s" %s\n' \
                "$program.classes" "$(basename "$source" .java)" >"$program"
            chmod +x "$program"
            ;;
        *.py)
            printf '#!/bin/sh\nexec python3 "%s"\n' "$source" >"$program"
            chmod +x "$program"
            ;;
        *) fail "$source: no language that the judges take" ;;
    esac
}

check_submissions() {
    local sources=() verdicts=() verdict limit index name expected shown
    mkdir "$scratch/programs"
    sources=("$package"/submissions/*/*)
    for source in "${sources[@]}"; do
        compile "$source"
    done
    limit=$(<"$package/.timelimit")
    echo "time limit: $limit s"
    mapfile -t verdicts < <(judge_all "$limit" "${sources[@]}")
    for index in "${!sources[@]}"; do
        name=$(basename "$(dirname "${sources[index]}")")/$(basename "${sources[index]}")
        case $name in
            accepted/*) expected=AC ;;
            wrong_answer/*) expected=WA ;;
            time_limit_exceeded/*) expected=TLE ;;
        esac
        verdict=${verdicts[index]}
        [[ ${verdict%% *} == "$expected" ]] || fail "$name gets ${verdict% [0-9]*}"
        if [[ $expected == AC ]]; then
            as_seconds "${verdict#AC }" shown
            # The judges' rule for a limit: 5 times the slowest accepted run.
            ((${verdict#AC } * 5 <= limit * 1000000)) ||
                fail "$name takes $shown s on a case, more than a fifth of the time limit, $limit s"
            echo "$name: AC, slowest case $shown s"
        elif [[ $expected == TLE ]]; then
            [[ $verdict == *" timeout" ]] ||
                fail "$name gets $verdict: it ends within 10 times the time limit"
            echo "$name: TLE, still running at 10 times the limit"
        else
            echo "$name: ${verdict% [0-9]*}"
        fi
    done
}

case $check in
    files) check_files ;;
    submissions) check_submissions ;;
    *) fail "no check '$check': files or submissions" ;;
esac
