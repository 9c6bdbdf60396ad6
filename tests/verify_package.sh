#!/usr/bin/env bash
# Checks a problem package with the tool that its version of the format
# has, as a setter would: the format's own verifier, verifyproblem, for the
# legacy version, which must say "0 errors, 0 warnings", and BAPCtools for
# 2025-09, which must end with status 0, that is with no warning and no
# error. The package is taken as its folder, or as its zip unpacked into a
# folder of its name, in a folder of this check's own, since both tools
# leave files beside it and in the temp folder.
#
# Either tool's run of the whole package takes two minutes on two cores,
# most of it starting a program for each case, so it is checked in three
# parts, which together are what `verifyproblem` and `bt all` do:
#   problem   the settings, the statement, the validators and the data;
#             the statement that bt typesets must say that the answers are
#             the capital letters O and X;
#   accepted  the accepted submissions, at the package's time limit for bt,
#             and for the verifier at the limit it sets as Kattis does,
#             time_multiplier times the slowest of them;
#   rejected  every other submission, at the package's time limit: for the
#             verifier the one in .timelimit, as DOMjudge judges.
# Each part must judge every submission of its folders.
# Usage: verify_package.sh TOOLS legacy|2025-09 PACKAGE folder|zip problem|accepted|rejected
#   TOOLS is the folder that holds verifyproblem and bt; the environment's
#   BRACKET_CASES_GO_ADDRESS_SPACE the address space, in MiB, that bt gives
#   the submissions.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "verify_package: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 5)) || {
    echo "usage: $0 TOOLS legacy|2025-09 PACKAGE folder|zip problem|accepted|rejected" >&2
    exit 2
}
tools=$(realpath "$1") format=$2 package=$(realpath "$3") taken_as=$4 part=$5
name=$(basename "$package")
go_address_space=${BRACKET_CASES_GO_ADDRESS_SPACE:?the address space that bt gives Go, in MiB}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
fail() {
    echo "verify_package: $*" >&2
    exit 1
}

case $taken_as in
    folder) cp -r "$package" "$work/$name" ;;
    zip)
        mkdir "$work/$name"
        (cd "$work/$name" && cmake -E tar xf "$package.zip")
        [[ -f $work/$name/problem.yaml ]] || fail "nothing extracted from $package.zip"
        ;;
    *) fail "a package is taken as its folder or its zip, not '$taken_as'" ;;
esac
case $part in
    problem) verdicts='' ;;
    accepted) verdicts='accepted' ;;
    # The verifier, and Kattis, know no accepted_or_tle; BAPCtools reads its
    # verdicts from submissions.yaml.
    rejected) verdicts='wrong_answer|time_limit_exceeded|run_time_error'
        [[ $format != 2025-09 ]] || verdicts+='|accepted_or_tle' ;;
    *) fail "the parts are problem, accepted and rejected, not '$part'" ;;
esac
cd "$work"
folders=()
if [[ -n $verdicts ]]; then
    # Listed first: a listing that failed in a process substitution would
    # leave nothing to judge.
    listed=$(find "$name/submissions" -mindepth 1 -maxdepth 1 -type d -regextype egrep \
        -regex ".*/submissions/($verdicts)" | sort)
    mapfile -t folders <<<"$listed"
    [[ -n $listed ]] || fail "$name has no folder of $verdicts submissions"
    expected=$(find "${folders[@]}" -mindepth 1 -maxdepth 1 | wc -l)
    ((expected > 0)) || fail "$name has no submissions in $verdicts"
fi
# The tools' summaries name each submission as VERDICT/FILE; a filter that
# matched less would pass too.
count_judged() {
    local judged
    judged=$(grep -c -E "$1" "$2" || true)
    ((judged == expected)) || fail "$3 judged $judged of the $expected submissions in $name ($part)"
    echo ", $judged submissions judged as their folders say"
}

# FILE's text with each line that bt redrew on its own line, and without
# terminal escapes.
plain() { sed -e 's/\r/\n/g' "$1" | sed -e 's/\x1b\[[0-9;]*[A-Za-z]//g'; }

status=0
case $format in
    legacy)
        # Its compilers are this machine's: .ci/problemtools says where they
        # differ from its own settings. It builds its tools into a cache of
        # its own, here in this check's folder.
        case $part in
            problem) options=(-p config statement validators graders data) ;;
            accepted) options=(-p submissions -s "^($verdicts)/") ;;
            rejected)
                [[ -f $name/.timelimit ]] || fail "$name has no .timelimit"
                options=(-p submissions -s "^($verdicts)/" -t "$(<"$name/.timelimit")")
                ;;
        esac
        XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$(dirname "$0")/../.ci \
            "$tools/verifyproblem" "$name" "${options[@]}" >log 2>&1 || status=$?
        summary=$({ grep -E ' tested: [0-9]+ errors?, [0-9]+ warnings?$' log || true; } | tail -n 1)
        grep -E 'Slowest AC runtime' log || true
        if ((status != 0)) || [[ $summary != "$name tested: 0 errors, 0 warnings" ]]; then
            cat log
            fail "verifyproblem on the $taken_as of $name ($part): $summary (status $status)"
        fi
        judged=''
        [[ -z $verdicts ]] || judged=$(count_judged '^ +[A-Z]+ submission .* OK: ' log verifyproblem)
        echo "verifyproblem on the $taken_as of $name ($part): $summary$judged"
        ;;
    2025-09)
        if [[ $part == problem ]]; then
            # BAPCtools' generic checks take a lone line feed for an input
            # that the validator must refuse. A statement that allows the
            # empty string takes it, as its empty case shows, and bt warns
            # and ends with status 1: there that check runs apart, and may
            # give that warning and no other.
            empty_case=false ones=$(find "$name/data" -name '*.in' -size 1c)
            while IFS= read -r input; do
                [[ -z $input || -n $(<"$input") ]] || empty_case=true
            done <<<"$ones"
            validate=(validate --problem "$name")
            ! $empty_case || validate+=(--input --answer --overrides --invalid --valid-output
                --generic invalid_answer invalid_output valid_output)
            { "$tools/bt" pdf --problem "$name" && "$tools/bt" "${validate[@]}"; } >log 2>&1 || status=$?
            if $empty_case && ((status == 0)); then
                "$tools/bt" validate --no-bar --problem "$name" --generic invalid_input >generic 2>&1 ||
                    status=$?
                warned=$(plain generic |
                    grep -v -E '^(PROBLEM .*|LOG: Generated invalid test cases based on: .*|Generic Invalidation: Done| *)$' ||
                    true)
                if ((status == 0)) && [[ -z $warned ]]; then
                    :
                elif ((status == 1)) && [[ $warned =~ ^Generic\ Invalidation:\ invalid_input/0/newline\ +was\ not\ properly\ rejected\ by\ input\ validation\.\ All\ validators\ accepted\.$ ]]; then
                    status=0
                    echo "bt's generic check of invalid inputs warns, as it must here, that a lone line feed is taken"
                else
                    cat generic >>log
                    ((status != 0)) || status=1
                fi
            fi
        else
            # bt limits the address space to the memory limit, hard, which
            # Go's runtime reserves beyond: the runs give every program
            # the address space that Go needs.
            # Its runs take half the machine's cores as workers, each pinned
            # to a core of this process's share but one, which it keeps: on
            # a share of one core of a larger machine none is left, nothing
            # runs, and bt fails ("Verdict of root must not be empty"). So
            # it is given half the share's cores, and on a share of one
            # none, which runs the submissions one at a time.
            cores=$(nproc)
            "$tools/bt" run --jobs $((cores / 2)) --memory "$go_address_space" --problem "$name" "${folders[@]}" \
                >log 2>&1 || status=$?
        fi
        # Its progress bars redrawn, line by line, without the colours that
        # it uses where CI is set.
        plain log | grep -v -E '\[[#-]+ +[0-9]+/[0-9]+\]' | grep -v '^ *$' >report || true
        if ((status != 0)); then
            cat report
            fail "bt on the $taken_as of $name ($part) ended with status $status"
        fi
        judged=''
        if [[ $part == problem ]]; then
            pdf=$(find "$name" -maxdepth 1 -name 'problem.en.pdf')
            [[ -n $pdf ]] || fail "bt wrote no statement PDF"
            text=$(pdftotext -layout "$pdf" - | tr -s ' \n' ' ')
            [[ $text == *"the capital letters O and X"* ]] ||
                fail "the statement that bt typeset does not say that the answers are the capital letters O and X"
        else
            grep -E '^Run: using timelimit' report || true
            judged=$(count_judged "^($verdicts)/[^ ]+: +(AC|WA|TLE|RTE)" report bt)
        fi
        echo "bt on the $taken_as of $name ($part): status 0, no warning and no error$judged"
        ;;
    *) fail "no version '$format': legacy or 2025-09" ;;
esac
