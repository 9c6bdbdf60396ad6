#!/usr/bin/env bash
# Checks a problem package as the judges and tools that take its version
# would take it. The facts it checks against are those of the build's
# facts.txt (NAME VALUE, a line each), and the cases those of its case list.
#   files FORMAT PACKAGE:  every name is one the format allows, and nothing
#       but the package's parts is there; the statement PDF where the build
#       makes one; the data are the cases that the case list gives this
#       statement, in their groups, described as the format describes a
#       case, naming only the C solutions that the package holds, in the
#       folder and in the zip; the zip holds the folder's files,
#       byte for byte; problem.yaml and the statement say what the facts
#       say, and the statement's characters and answers, in its source and
#       in its PDF, are those that the cases hold; and every @EXPECTED_RESULTS@ reads, as DOMjudge reads it, as
#       results that DOMjudge knows.
#   submissions PACKAGE:  each submission, compiled and run as a judge
#       compiles and runs its language, gets its folder's verdict on the
#       data in the judge's order under the time limit, counted in processor
#       time as judges count it; those in accepted_or_tle AC or TLE. Those
#       in time_limit_exceeded are judged on the cases other than the
#       largest, where they get AC or TLE: that they run out of time on
#       the largest is what limits measures, at tle_margin times the limit.
#   limits PACKAGE SOLUTIONS [TABLE]:  on the largest cases, every accepted
#       submission, in every runtime its language has, takes at most
#       1/ac_margin of each judge's limit, and every time_limit_exceeded one
#       at least tle_margin times it, stopped there by a limit of processor
#       time; those in accepted_or_tle are measured, stopped at the same.
#       The accepted run one at a time, the others all at once, each until
#       the first case that stops it.
#       The limits: DOMjudge's .timelimit, the 2025-09 package's time_limit,
#       and the one the format's verifier derives, time_multiplier times the
#       slowest accepted submission, rounded up to a second. The measured
#       times are printed here, and written as a Markdown table into TABLE
#       where it is given. Where the package has no time_limit_exceeded
#       submission, the quadratic one of SOLUTIONS (removes_pairs.c) runs
#       within the limit, as the documents say.
#   limits-accepted PACKAGE SOLUTIONS, limits-slow PACKAGE SOLUTIONS:  the
#       accepted submissions' part of limits, and the others', each alone;
#       the second stops the runs at tle_margin times the highest limit that
#       the first can pass with.
# Usage: check_package.sh files FORMAT PACKAGE FACTS CASE_LIST
#        check_package.sh submissions PACKAGE FACTS CASE_LIST
#        check_package.sh limits PACKAGE FACTS CASE_LIST SOLUTIONS [TABLE]
#        check_package.sh limits-accepted|limits-slow PACKAGE FACTS CASE_LIST SOLUTIONS
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "check_package: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
usage() {
    echo "usage: $0 files FORMAT PACKAGE FACTS CASE_LIST | submissions PACKAGE FACTS CASE_LIST |" \
        "limits|limits-accepted|limits-slow PACKAGE FACTS CASE_LIST SOLUTIONS [TABLE]" >&2
    exit 2
}
(($# >= 4)) || usage
check=$1
shift
format=""
if [[ $check == files ]]; then
    format=$1
    shift
fi
(($# >= 3)) || usage
package=$(realpath "$1") facts_file=$(realpath "$2") case_list=$(realpath "$3")
solutions=${4:-} table=${5:-}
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

declare -A fact
while read -r name value; do fact[$name]=$value; done <"$facts_file"
[[ -n ${fact[time_limit]:-} ]] || fail "$facts_file holds no time_limit"

# The data files that the case list gives this statement's package: N.in
# and N.ans of each case it holds, in the case's group, and N.desc (legacy)
# or N.yaml (2025-09) beside those that are described.
listed_data() {
    local description_file=$1
    awk -F '|' -v empty_allowed=$((fact[shortest] == 0)) -v description="$description_file" '
        $3 == "both" || empty_allowed {
            print "data/" $2 "/" $1 ".in"
            print "data/" $2 "/" $1 ".ans"
            if ($7 != "") print "data/" $2 "/" $1 "." description
        }' "$case_list" | sort
}

# Fails where the data files LISTED in WHERE (the folder, the zip) are not
# those of the case list, naming each case that is missing or extra.
compare_data() {
    local where=$1 listed=$2 description_file=$3 difference path number faults=""
    difference=$(comm -3 <(listed_data "$description_file") <(grep -v -E '/test_group\.yaml$|^data/invalid_input/' <<<"$listed" | sort))
    [[ -n $difference ]] || return 0
    while IFS= read -r path; do
        number=$(basename "$path")
        number=${number%%.*}
        if [[ $path == $'\t'* ]]; then
            faults+=$'\n'"  case $number: ${path#$'\t'} is in $where, but the case list does not give it"
        else
            faults+=$'\n'"  case $number: $path is missing from $where"
        fi
    done <<<"$difference"
    fail "the data in $where are not the listed cases for this statement:$faults"
}

# Fails where problem.yaml lacks the line LINE, saying what it is for.
require_yaml_line() {
    grep -q -x -F -- "$1" "$package/problem.yaml" || fail "problem.yaml lacks '$1': $2"
}

# The results that DOMjudge reads from FILE's @EXPECTED_RESULTS@, as its
# importer reads them: from the tag to the end of the line, split at commas,
# each trimmed and in capitals; nothing where FILE has no tag.
expected_results() {
    local text tagged results=()
    text=$(<"$1")
    shopt -s nocasematch
    [[ $text == *"@EXPECTED_RESULTS@: "* ]] || { shopt -u nocasematch; return 0; }
    tagged=${text#*@[Ee][Xx][Pp][Ee][Cc][Tt][Ee][Dd]_[Rr][Ee][Ss][Uu][Ll][Tt][Ss]@: }
    [[ $tagged != *"@EXPECTED_RESULTS@: "* ]] || fail "$1: more than one @EXPECTED_RESULTS@"
    shopt -u nocasematch
    IFS=, read -r -a results <<<"${tagged%%$'\n'*}"
    local result
    for result in "${results[@]}"; do
        result=${result#"${result%%[![:space:]]*}"}
        result=${result%"${result##*[![:space:]]}"}
        echo "${result^^}"
    done
}

# Whether the characters LIST (one a line) are just those of the package's
# cases, the alphabet as the data have it, whatever the statement's source
# says: WHERE names the list in the message.
expect_the_cases_alphabet() {
    local where=$1 list=$2 inputs=("$package"/data/{sample,secret}/*.in) listed character
    listed=$(sort -u <<<"$list" | tr -d '\n')
    [[ -n $listed ]] || fail "$where lists no character"
    [[ -z $(cat "${inputs[@]}" | tr -d "$listed\n" | head -c 20) ]] ||
        fail "$where lists the characters $listed, but the cases hold others besides"
    while read -r character; do
        grep -q -F -e "$character" "${inputs[@]}" ||
            fail "$where lists the character $character, which no case holds"
    done <<<"$list"
}

# Whether the letters LIST (one a line) are just the cases' answers.
expect_the_cases_answers() {
    local where=$1 list=$2 answers
    answers=$(cat "$package"/data/{sample,secret}/*.ans | sort -u)
    [[ $(sort -u <<<"$list") == "$answers" ]] ||
        fail "$where gives the answers $(tr '\n' ' ' <<<"$list"), but the cases' are $(tr '\n' ' ' <<<"$answers")"
}

check_files() {
    local name path statement_folder description_file
    name=$(basename "$package")
    [[ $name =~ ^[a-z0-9]+$ ]] || fail "the package's name, $name, is not lowercase letters and digits"
    [[ $name == "${fact[problem_name]}" ]] || fail "the package is $name, not ${fact[problem_name]}"
    if [[ $format == legacy ]]; then
        statement_folder=problem_statement description_file=desc
    else
        statement_folder=statement description_file=yaml
    fi
    # Listed first: a listing that failed in a process substitution would
    # leave nothing to check, and pass.
    local paths
    paths=$(cd "$package" && find . -mindepth 1 -printf '%P\n')
    [[ -n $paths ]] || fail "$package is empty"
    while IFS= read -r path; do
        [[ $path == .timelimit && $format == legacy ]] ||
            [[ $(basename "$path") =~ ^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$ ]] ||
            fail "$path: a name that the format does not allow"
        [[ -d $package/$path ]] ||
            [[ $path =~ ^(problem\.yaml|$statement_folder/problem\.en\.tex|input_validators/validate\.cpp)$ ]] ||
            [[ $format == legacy && $path == .timelimit ]] ||
            [[ $format == legacy && $path == problem_statement/problem.pdf && ${fact[statement_pdf]} == ON ]] ||
            [[ $path =~ ^data/(sample|secret)/[0-9]+\.(in|ans|$description_file)$ ]] ||
            [[ $format == 2025-09 && $path =~ ^data/(sample|secret)/test_group\.yaml$ ]] ||
            [[ $format == 2025-09 && $path =~ ^data/invalid_input/[a-z0-9_]+\.(in|yaml)$ ]] ||
            [[ $path =~ ^submissions/(accepted|wrong_answer|time_limit_exceeded|accepted_or_tle)/([a-z_]+\.(c|cpp|py|go)|[A-Z][A-Za-z]+\.(java|kt))$ ]] ||
            [[ $format == 2025-09 && $path == submissions/submissions.yaml ]] ||
            fail "$path: no part of a $format problem package"
    done <<<"$paths"

    local listed
    listed=$(cd "$package" && find data -type f)
    compare_data "the folder" "$listed" "$description_file"
    # A judge that reads a flat 1.in ... N.in stops at the first gap.
    local numbers expected
    numbers=$(grep -E '^data/(sample|secret)/.*\.in$' <<<"$listed" | sed 's|.*/||; s|\.in$||' | sort -n | xargs)
    expected=$(seq 1 "$(wc -w <<<"$numbers")" | xargs)
    [[ $numbers == "$expected" ]] || fail "the cases are numbered $numbers, not 1 to N without a gap"
    for path in "$package"/data/*/*; do
        case $path in
            */test_group.yaml) ;;
            */data/invalid_input/*.in) [[ -f ${path%.in}.yaml ]] || fail "$path has no description" ;;
            *.in) [[ -f ${path%.in}.ans ]] || fail "$path has no .ans" ;;
            *) [[ -f ${path%.*}.in ]] || fail "$path has no .in" ;;
        esac
        [[ $path != *.ans ]] || [[ $(cat "$path") =~ ^[OX]$ ]] || fail "$path is not O or X"
    done
    # Each case's description, as the case list gives it.
    local number group description text
    while IFS='|' read -r number group _ _ _ _ description; do
        path=$package/data/$group/$number.$description_file
        [[ -n $description && -f $path ]] || continue
        text=$(<"$path")
        if [[ $format == 2025-09 ]]; then
            description=${description//\\/\\\\}
            description="description: \"${description//\"/\\\"}\""
        fi
        [[ $text == "$description" ]] || fail "$path does not give case $number's description"
    done <"$case_list"

    listed=$(cmake -E tar tf "$package.zip" | { grep '^data/.*[^/]$' || true; })
    compare_data "the zip" "$listed" "$description_file"
    mkdir "$scratch/unzipped"
    (cd "$scratch/unzipped" && cmake -E tar xf "$package.zip")
    [[ -n $(ls -A "$scratch/unzipped") ]] || fail "$package.zip: nothing extracted"
    diff -r "$package" "$scratch/unzipped" || fail "$package.zip does not hold the folder's files"

    local statement=$package/$statement_folder/problem.en.tex longest_text=${fact[longest]}
    while [[ $longest_text =~ ^([0-9]+)([0-9]{3})(.*)$ ]]; do
        longest_text="${BASH_REMATCH[1]}\\,${BASH_REMATCH[2]}${BASH_REMATCH[3]}"
    done
    grep -q -F "between \$${fact[shortest]}\$ and \$$longest_text\$" "$statement" ||
        fail "the statement does not give the lengths ${fact[shortest]} to ${fact[longest]}"
    grep -q -F 'the capital letters \textsf{O} and \textsf{X}, not the digit zero' "$statement" ||
        fail "the statement does not tell the letter O from the digit 0"
    # The Input section's characters and the Output section's letters, as
    # \texttt{C} each, against the cases: the alphabet and the answers.
    local input_section output_section
    input_section=$(sed -n '/^\\section\*{Input}/,/^\\section\*{Output}/p' "$statement")
    output_section=$(sed -n '/^\\section\*{Output}/,$p' "$statement")
    expect_the_cases_alphabet "the statement's Input section" \
        "$(grep -o '\\texttt{\\\?.}' <<<"$input_section" | sed 's/^\\texttt{\\\?\(.\)}$/\1/')"
    expect_the_cases_answers "the statement's Output section" \
        "$(grep -o '\\texttt{.}' <<<"$output_section" | sed 's/^\\texttt{\(.\)}$/\1/')"
    if [[ $format == legacy && ${fact[statement_pdf]} == ON ]]; then
        [[ $(head -c 5 "$package/problem_statement/problem.pdf") == %PDF- ]] ||
            fail "problem_statement/problem.pdf is missing or no PDF"
        # DOMjudge shows the PDF alone: it must give the limits, as the
        # format's tools' typesetting does.
        command -v pdftotext >/dev/null || fail "reading the statement PDF needs pdftotext (poppler-utils)"
        local pdf_text
        pdf_text=$(pdftotext "$package/problem_statement/problem.pdf" - | tr -s ' \n' ' ')
        [[ $pdf_text =~ "Time limit: ${fact[time_limit]} second"s?" Memory limit: ${fact[memory_limit]} MiB " ]] ||
            fail "problem.pdf does not give the time limit, ${fact[time_limit]} s, and the memory limit, ${fact[memory_limit]} MiB: ${pdf_text:0:200}"
        # As a contestant reads it: "each of them one of (, ), ... and }."
        # and "Output O if ..., and X if".
        [[ $pdf_text =~ each\ of\ them\ one\ of\ (.*)\ and\ ([^ ])\.\  ]] ||
            fail "problem.pdf's Input section lists no characters: ${pdf_text:0:400}"
        local characters=${BASH_REMATCH[1]//, /$'\n'}$'\n'${BASH_REMATCH[2]}
        expect_the_cases_alphabet "problem.pdf's Input section" "$characters"
        [[ $pdf_text =~ Output\ Output\ ([^ ])\ if\ the\ string\ is\ correctly\ nested,\ and\ ([^ ])\ if ]] ||
            fail "problem.pdf's Output section gives no answers: ${pdf_text:0:600}"
        expect_the_cases_answers "problem.pdf's Output section" "${BASH_REMATCH[1]}"$'\n'"${BASH_REMATCH[2]}"
    fi

    # The format's licences; all but the public domain need a rights owner.
    if ! grep -q -E '^license: (cc by|cc by-sa|cc0|educational|permission)$' "$package/problem.yaml" ||
        ! grep -q -E '^rights_owner: .+' "$package/problem.yaml"; then
        fail "problem.yaml has no licence from the format's list with its rights owner"
    fi
    local key
    for key in name source; do
        grep -q -E "^$key: .+" "$package/problem.yaml" || fail "problem.yaml has no $key"
    done
    require_yaml_line "uuid: ${fact[problem_uuid]}" "the problem's UUID"
    # Another statement is another problem: a judge that found the default
    # statement's name or UUID would take one for the other.
    if ((fact[shortest] == 0 || fact[longest] != fact[longest_default])); then
        [[ $name != "${fact[default_problem_name]}" && ${fact[problem_uuid]} != "${fact[default_problem_uuid]}" ]] ||
            fail "the package of another statement has the default statement's name or UUID"
    fi
    require_yaml_line "  memory: ${fact[memory_limit]}" "the memory limit"
    if [[ $format == legacy ]]; then
        # The judges' default check ignores case unless told otherwise.
        require_yaml_line "validator_flags: case_sensitive" "the answers' check, letter for letter"
        require_yaml_line "  time_multiplier: ${fact[time_multiplier]}" "Kattis's time limit"
        [[ $(<"$package/.timelimit") == "${fact[time_limit]}" ]] ||
            fail ".timelimit holds $(<"$package/.timelimit"), not the time limit, ${fact[time_limit]}"
        ! grep -q 'time_limit' "$package/problem.yaml" ||
            fail "problem.yaml sets a time limit, which DOMjudge would compare with .timelimit's"
    else
        require_yaml_line "problem_format_version: 2025-09" "the format's version"
        require_yaml_line "  time_limit: ${fact[time_limit]}" "the time limit"
        for group in sample secret; do
            [[ $(<"$package/data/$group/test_group.yaml") == "output_validator_args: [case_sensitive]" ]] ||
                fail "data/$group/test_group.yaml does not make the answers' check case-sensitive"
        done
        [[ -d $package/data/invalid_input && -n $(find "$package/data/invalid_input" -name '*.in') ]] ||
            fail "data/invalid_input holds no input that the validator must refuse"
    fi

    # DOMjudge checks each jury submission's verdict against the results that
    # its source expects, and refuses a result it does not know.
    local result folder known=" CORRECT WRONG-ANSWER TIMELIMIT RUN-ERROR COMPILER-ERROR NO-OUTPUT OUTPUT-LIMIT "
    local remapped=" ACCEPTED=CORRECT WRONG_ANSWER=WRONG-ANSWER TIME_LIMIT_EXCEEDED=TIMELIMIT RUN_TIME_ERROR=RUN-ERROR COMPILER_ERROR=COMPILER-ERROR NO_OUTPUT=NO-OUTPUT OUTPUT_LIMIT=OUTPUT-LIMIT "
    local tagged=0
    for path in "$package"/submissions/*/*; do
        folder=$(basename "$(dirname "$path")")
        local results=() listed_results
        # Read first: a process substitution's failure would read as none.
        listed_results=$(expected_results "$path")
        while IFS= read -r result; do
            [[ -n $result ]] || continue
            [[ $remapped != *" $result="* ]] || result=${remapped#*" $result="} result=${result%% *}
            [[ $known == *" $result "* ]] ||
                fail "${path#"$package"/}: DOMjudge reads the expected result '$result', which it does not know"
            results+=("$result")
        done <<<"$listed_results"
        if ((${#results[@]} == 0)); then
            # Either verdict: DOMjudge would take the folder's name for one.
            [[ $folder != accepted_or_tle || $format != legacy ]] ||
                fail "${path#"$package"/}: no expected results CORRECT, TIMELIMIT for DOMjudge"
            continue
        fi
        # BAPCtools warns that it ignores them.
        [[ $format == legacy ]] || fail "${path#"$package"/}: expected results in a $format package"
        tagged=$((tagged + 1))
        case $folder in
            wrong_answer) [[ " ${results[*]} " == *" WRONG-ANSWER "* ]] ||
                fail "${path#"$package"/}: expects ${results[*]}, not its folder's WRONG-ANSWER" ;;
            accepted_or_tle) [[ ${results[*]} == "CORRECT TIMELIMIT" ]] ||
                fail "${path#"$package"/}: expects ${results[*]}, not CORRECT, TIMELIMIT" ;;
            *) fail "${path#"$package"/}: an expected result in $folder, which its folder says" ;;
        esac
    done
    # BAPCtools takes either verdict from submissions.yaml.
    if [[ $format == 2025-09 && -d $package/submissions/accepted_or_tle ]]; then
        [[ -f $package/submissions/submissions.yaml &&
            $(<"$package/submissions/submissions.yaml") == *$'\naccepted_or_tle:\n  permitted: [AC, TLE]' ]] ||
            fail "submissions/submissions.yaml does not permit accepted_or_tle AC and TLE"
    fi
    echo "$name ($format): $(cd "$package" && find . -type f | wc -l) files, each a part of the package;" \
        "$tagged expected results, each as DOMjudge reads them"
}

# Makes SOURCE into the program $scratch/programs/NAME (NAME the source's
# file name, with RUNTIME after it where one is given), compiled and run as
# judges compile and run its language in that runtime: python3 or pypy3 for
# Python, gc or gccgo for Go; others have one.
compile() {
    local source=$1 runtime=${2:-} program name
    name=$(basename "$source")
    program=$scratch/programs/$name${runtime:+.$runtime}
    # Each is compiled once, whichever check asks first; the program is
    # written last, so it is there only once it is whole.
    if [[ -e $program ]]; then
        echo "$program"
        return
    fi
    mkdir -p "$scratch/programs"
    case $source in
        *.c) gcc -g -O2 -std=gnu17 -static -o "$program" "$source" -lm ;;
        *.cpp) g++ -g -O2 -std=gnu++17 -static -o "$program" "$source" ;;
        *.go)
            if [[ $runtime == gccgo ]]; then
                gccgo -g -O2 -static-libgcc -o "$program" "$source"
            else
                (cd "$scratch" && GOCACHE=$scratch/go-cache GOPATH=$scratch/go go build -o "$program" "$source")
            fi
            ;;
        *.java)
            mkdir "$program.classes"
            javac -encoding UTF-8 -d "$program.classes" "$source"
            printf '#!/bin/sh\nexec java -Dfile.encoding=UTF-8 -XX:+UseSerialGC -Xss64m -Xmx%sm -cp "%s" %s\n' \
                "${fact[memory_limit]}" "$program.classes" "$(basename "$source" .java)" >"$program"
            chmod +x "$program"
            ;;
        *.kt)
            kotlinc -nowarn "$source" -include-runtime -d "$program.jar" 2>/dev/null
            printf '#!/bin/sh\nexec java -Dfile.encoding=UTF-8 -XX:+UseSerialGC -Xss64m -Xmx%sm -jar "%s"\n' \
                "${fact[memory_limit]}" "$program.jar" >"$program"
            chmod +x "$program"
            ;;
        *.py)
            printf '#!/bin/sh\nexec %s "%s"\n' "${runtime:-python3}" "$source" >"$program"
            chmod +x "$program"
            ;;
        *) fail "$source: no language that the judges take" ;;
    esac
    echo "$program"
}

# The runtimes in which judges run SOURCE's language.
runtimes_of() {
    case $1 in
        *.py) echo python3 pypy3 ;;
        *.go) echo gc gccgo ;;
        *) echo "" ;;
    esac
}

# The verdict that PROGRAM gets with a time limit of SECONDS of processor
# time: AC, or the verdict of the first case it fails, in the order a judge
# runs them; with "but-largest", on the cases other than the largest.
judge() {
    local seconds=$1 program=$2 which=${3:-} input inputs judged=0
    # Listed first: in the loop's own words a failed listing would judge
    # nothing, and give AC.
    inputs=$(cd "$package/data" && find sample secret -name '*.in' | sort -t / -k 1,1 -k 2,2)
    [[ -n $inputs ]] || fail "$package has no cases to judge on"
    for input in $inputs; do
        if [[ $which == but-largest && " ${largest[*]} " == *" $package/data/$input "* ]]; then
            continue
        fi
        judged=$((judged + 1))
        run_case unlimited "$seconds" "$program" "$package/data/$input"
        case $run_case_verdict in
            timeout) echo "TLE on $input" && return ;;
            crash) echo "RTE on $input" && return ;;
            wrong) echo "WA on $input" && return ;;
        esac
    done
    ((judged > 0)) || fail "$program: no case left to judge it on"
    echo "AC"
}

# Runs JOB (a function) on each of ITEMS at once, each in a folder of its
# own, and prints what each printed, in the items' order.
at_once() {
    local job=$1 item index=0 pids=() pid folder
    shift
    folder=$(mktemp -d "$scratch/at-once.XXXXXX")
    for item in "$@"; do
        (
            run_case_folder=$folder/$index
            mkdir "$run_case_folder"
            "$job" "$item" >"$run_case_folder/printed"
        ) &
        pids+=($!)
        index=$((index + 1))
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || fail "a check of a submission failed"
    done
    for ((index = 0; index < $#; index++)); do
        cat "$folder/$index/printed"
    done
}

judge_submission() {
    local program which=""
    program=$(compile "$1") || return 1
    [[ $1 != */time_limit_exceeded/* ]] || which=but-largest
    judge "${fact[time_limit]}" "$program" $which
}

# The cases of the package at the largest length, into the array largest.
largest_cases() {
    local number statements source
    largest=()
    while IFS='|' read -r number _ statements source _ _ _; do
        [[ $source == largest ]] || continue
        [[ $statements == both || ${fact[shortest]} == 0 ]] || continue
        largest+=("$(find "$package/data" -name "$number.in")")
    done <"$case_list"
    ((${#largest[@]} > 0)) || fail "the case list has no case at the largest length"
}

check_submissions() {
    local sources=() verdicts=() index name expected
    local -a largest=()
    largest_cases
    sources=("$package"/submissions/*/*)
    echo "time limit: ${fact[time_limit]} s"
    local printed
    # Printed first: a process substitution's failure would go unseen.
    printed=$(at_once judge_submission "${sources[@]}")
    mapfile -t verdicts <<<"$printed"
    for index in "${!sources[@]}"; do
        name=$(basename "$(dirname "${sources[index]}")")/$(basename "${sources[index]}")
        case $name in
            accepted/*) expected=AC ;;
            wrong_answer/*) expected=WA ;;
            # Too slow on the largest cases, as limits measures.
            time_limit_exceeded/*) expected='AC|TLE' ;;
            accepted_or_tle/*) expected='AC|TLE' ;;
        esac
        [[ ${verdicts[index]%% *} =~ ^($expected)$ ]] || fail "$name gets ${verdicts[index]}"
        if [[ $name == time_limit_exceeded/* ]]; then
            echo "$name: ${verdicts[index]} on the cases but the largest"
        else
            echo "$name: ${verdicts[index]}"
        fi
    done
}

# The most processor time, in microseconds, that SOURCE in RUNTIME takes on
# a case of the largest, each run stopped at SECONDS; "timeout" after it
# where one ran out, which ends the measurement: the first case that stops
# it shows all that a longer wait would.
slowest() {
    local source=$1 runtime=$2 seconds=$3 program input most=0 ended=""
    program=$(compile "$source" "$runtime") || return 1
    for input in "${largest[@]}"; do
        run_case unlimited "$seconds" "$program" "$input"
        most=$((run_case_cpu > most ? run_case_cpu : most))
        if [[ $run_case_verdict == timeout ]]; then
            ended=" timeout"
            break
        elif [[ $run_case_verdict != right ]]; then
            echo "$(basename "$source") in ${runtime:-its runtime} is $run_case_verdict on $input" >&2
            return 1
        fi
    done
    echo "$most$ended"
}

# The runs of SOURCE's folder's submissions: "SOURCE RUNTIME" for each
# runtime its language has, "SOURCE " where it has one.
runs_of() {
    local source runtime these
    for source in "$@"; do
        [[ -e $source ]] || continue
        these=$(runtimes_of "$source")
        if [[ -z $these ]]; then
            echo "$source "
        else
            for runtime in $these; do echo "$source $runtime"; done
        fi
    done
}

# A row of the table of measured times: the submission, its runtime, its
# folder, and its slowest time in seconds, or how long it ran before it was
# stopped.
table_row() {
    local run=$1 time=$2 shown
    as_seconds "${time%% *}" shown
    shown=${shown:0:${#shown}-3}
    [[ $time != *" timeout" ]] || shown="stopped at ${3}"
    local runtime=${run##* }
    [[ -n $runtime ]] || case ${run% *} in
        *.c) runtime=gcc ;;
        *.cpp) runtime=g++ ;;
        *.java | *.kt) runtime=java ;;
    esac
    rows+=("| \`$(basename "${run% *}")\` | $runtime | $(basename "$(dirname "${run% *}")") | $shown |")
}

# The compiled program of a run of runs_of, "SOURCE RUNTIME".
compile_run() {
    compile "${1% *}" "${1##* }" >/dev/null
}

# The slowest time of a run of runs_of that may run out of time, stopped at
# $seconds.
slow_run() {
    slowest "${1% *}" "${1##* }" "$seconds"
}

# The accepted submissions' part of limits: each run alone, as a judge runs
# them (processor time grows where runs share a machine's caches), and each
# judge's limit against the slowest, which sets limits (each judge's) and
# highest. Where the package has no time_limit_exceeded submission, the
# quadratic solution passes the package's limit, as the documents say.
accepted_limits() {
    local -a runs=() times=()
    local index limit shown most=0 run listed judge ratio
    listed=$(runs_of "$package"/submissions/accepted/*)
    mapfile -t runs <<<"$listed"
    # Compiled at once before any run is timed: a judge does not time the
    # compiler.
    at_once compile_run "${runs[@]}" >/dev/null
    for run in "${runs[@]}"; do
        times+=("$(slowest "${run% *}" "${run##* }" "${fact[time_limit]}")")
    done
    echo "the accepted submissions' slowest case of ${fact[longest]} characters, in processor time:"
    for index in "${!runs[@]}"; do
        [[ ${times[index]} =~ ^[0-9]+$ ]] || fail "${runs[index]} gets no answer in time: ${times[index]}"
        most=$((times[index] > most ? times[index] : most))
        as_seconds "${times[index]}" shown
        echo "  $(basename "${runs[index]% *}") ${runs[index]##* }: $shown s"
        table_row "${runs[index]}" "${times[index]}"
    done
    # Each judge's limit, in whole seconds.
    limits=([DOMjudge]=${fact[time_limit]} [2025-09]=${fact[time_limit]}
        [verifier]=$(((most * fact[time_multiplier] + 999999) / 1000000)))
    ((limits[verifier] >= 1)) || limits[verifier]=1
    for judge in DOMjudge 2025-09 verifier; do
        limit=${limits[$judge]}
        highest=$((limit > highest ? limit : highest))
        ((most * fact[ac_margin] <= limit * 1000000)) ||
            fail "$judge's limit, $limit s, is not ${fact[ac_margin]} times the slowest accepted run"
        ratio=$((limit * 10000000 / (most > 0 ? most : 1)))
        echo "$judge's limit: $limit s, $((ratio / 10)).$((ratio % 10)) times the slowest accepted run"
    done

    local slow=("$package"/submissions/time_limit_exceeded/*)
    if [[ ! -e ${slow[0]} ]]; then
        # Below the length from which it is shipped, the quadratic solution
        # passes the limit: the documents say so.
        most=$(slowest "$solutions/removes_pairs.c" "" "${fact[time_limit]}")
        [[ $most =~ ^[0-9]+$ ]] ||
            fail "removes_pairs.c runs out of the package's limit at ${fact[longest]} characters"
        as_seconds "$most" shown
        echo "removes_pairs.c, quadratic, passes the package's limit at ${fact[longest]} characters: $shown s"
    fi
}

# The others' part of limits, each run stopped at SECONDS, tle_margin times
# the highest limit (a slow run that ran so long shows all there is to
# show): those that may get either verdict, measured, and right where they
# end, and those that must run out of time, all at once. Each run's own
# processor time is what is measured, and most of them wait out the stop; a
# run that shares the machine's caches may take a little longer, which the
# margin of tle_margin times the limit leaves room for.
slow_limits() {
    local seconds=$1 index run most source shown listed
    local -a slow_runs=() slow_times=()
    listed=$(runs_of "$package"/submissions/accepted_or_tle/* "$package"/submissions/time_limit_exceeded/*)
    [[ -n $listed ]] || return 0
    mapfile -t slow_runs <<<"$listed"
    at_once compile_run "${slow_runs[@]}" >/dev/null
    listed=$(at_once slow_run "${slow_runs[@]}")
    mapfile -t slow_times <<<"$listed"
    for index in "${!slow_runs[@]}"; do
        run=${slow_runs[index]} most=${slow_times[index]}
        source=${run% *}
        if [[ $source == */accepted_or_tle/* ]]; then
            as_seconds "${most%% *}" shown
            echo "$(basename "$source") ${run##* }, accepted or too slow: $shown s${most#"${most%% *}"}"
        else
            [[ $most == *" timeout" ]] ||
                fail "$(basename "$source") ends within ${fact[tle_margin]} times the highest limit, $((seconds / fact[tle_margin])) s"
            echo "$(basename "$source"): still running at $seconds s, ${fact[tle_margin]} times the highest limit"
        fi
        table_row "$run" "$most" "$seconds"
    done
}

# PART is all, accepted (limits-accepted) or slow (limits-slow): the two run
# as tests of their own, so that only the first, which must, runs alone.
check_limits() {
    local part=$1
    local -a largest=() rows=()
    local -A limits=()
    local highest=0
    largest_cases
    case $part in
        accepted) accepted_limits ;;
        slow)
            # The highest limit that passing accepted submissions leave: the
            # verifier's, time_multiplier times the slowest of them, who
            # take at most 1/ac_margin of the package's limit, rounded up.
            highest=$(((fact[time_limit] * fact[time_multiplier] + fact[ac_margin] - 1) / fact[ac_margin]))
            ((highest >= fact[time_limit])) || highest=${fact[time_limit]}
            slow_limits $((highest * fact[tle_margin]))
            ;;
        all)
            accepted_limits
            slow_limits $((highest * fact[tle_margin]))
            ;;
    esac

    # The table for doc/judges.md, where one is asked for.
    [[ -n $table ]] || return 0
    {
        echo "Measured with $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)" \
            "at hand, the accepted submissions one run at a time, at ${fact[longest]} characters; the limits there, in seconds:" \
            "DOMjudge's and 2025-09's ${limits[DOMjudge]}, the verifier's ${limits[verifier]}."
        echo
        echo "| submission | runtime | folder | slowest of the longest cases, seconds of processor time |"
        echo "| --- | --- | --- | --- |"
        printf '%s\n' "${rows[@]}"
    } >"$table"
}

case $check in
    files) check_files ;;
    submissions) check_submissions ;;
    limits) check_limits all ;;
    limits-accepted) check_limits accepted ;;
    limits-slow) check_limits slow ;;
    *) usage ;;
esac
