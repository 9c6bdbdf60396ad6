#!/usr/bin/env bash
# Checks what the comment at the top of a C solution says the cases do to it,
# as the build read it into HEADERS, against what they do: it runs the
# solution, built as a judge builds it and built with AddressSanitizer and
# UndefinedBehaviorSanitizer, on every case of a judge folder (N.in beside
# N.ans), as a judge runs it, and compares:
#   Caught by:     the cases that the judge's build answers wrong or fails on
#                  ("none" where there are none);
#   Prints nothing on: those of them that it answers with no output at all,
#                  which DOMjudge calls NO-OUTPUT rather than WRONG-ANSWER;
#   Exercised by:  the cases on which the sanitizers report an error (not
#                  run on those it is too slow on);
#   Too slow on:   the cases on which it runs out of time: 50 times the
#                  processor time the right solution takes on the case, but
#                  at least a second and at most five;
#   Too deep for:  the cases on which it crashes with a 1 MB stack, where it
#                  does not with an unlimited one, as judges give.
# A line other than "Caught by" is left out where its list is empty.
# Usage: check_solution.sh NAME HEADERS PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER
#        check_solution.sh --write SOURCE PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER
#   NAME is the solution's name, HEADERS the build's solution-headers.txt.
#   With --write, the measured lines take the place of the labelled lines
#   of SOURCE's header, which are its last; the file is written only where
#   they differ. A failed check names the command that writes them, from
#   BRACKET_CASES_WRITE_HEADERS where the build sets it.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "check_solution: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 6)) || {
    echo "usage: $0 NAME HEADERS PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER" >&2
    echo "       $0 --write SOURCE PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER" >&2
    exit 2
}
if [[ $1 == --write ]]; then
    source_file=$2 name=$(basename "$2" .c) headers=""
else
    source_file="" name=$1 headers=$2
fi
program=$3 checked=$4 right=$5 judge=$6

# shellcheck source=tests/run_case.sh
source "$(dirname "$0")/run_case.sh"
# No header line is about leaks, and the leak check at each exit of the
# sanitizers' build stops the world: with thirty of these at once, the
# kernel's time for it outweighs the runs.
export ASAN_OPTIONS=detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

caught=() silent=() exercised=() slow=() deep=() errors=""
# The right solution's processor time sets each case's limit. On a small case
# it takes a few milliseconds at most, far below the floor of a second, so
# only the large ones are timed.
large=" $(find "$judge" -name '*.in' -size +10k -printf '%f ') "
for input in $(find "$judge" -name '*.in' -printf '%f\n' | sort -n); do
    number=${input%.in}
    limit=1000000
    if [[ $large == *" $input "* ]]; then
        run_case unlimited 60 "$right" "$judge/$input"
        [[ $run_case_verdict == right ]] || {
            echo "check_solution: the right solution fails on $judge/$input" >&2
            exit 1
        }
        limit=$((run_case_cpu * 50 < 1000000 ? 1000000 : run_case_cpu * 50 > 5000000 ? 5000000 : run_case_cpu * 50))
    fi
    input=$judge/$input
    as_seconds "$limit" seconds
    run_case unlimited "$seconds" "$program" "$input"
    case $run_case_verdict in
        timeout) slow+=("$number") ;;
        crash) caught+=("$number") ;;
        wrong)
            caught+=("$number")
            [[ -s $run_case_folder/output ]] || silent+=("$number")
            ;;
        right)
            run_case 1024 "$seconds" "$program" "$input"
            [[ $run_case_verdict != crash ]] || deep+=("$number")
            ;;
    esac
    # The sanitizers slow a program down, but not past twice the limit. Where
    # the judge's build runs out of time, the sanitizers' build would only be
    # stopped partway through the same code that the cases it finishes run
    # to the end: it is left out there.
    [[ $run_case_verdict != timeout ]] || continue
    as_seconds $((limit * 2)) seconds
    run_case unlimited "$seconds" "$checked" "$input"
    read_text errors "$run_case_folder/errors"
    if [[ $errors =~ ERROR:\ AddressSanitizer|runtime\ error: ]]; then
        exercised+=("$number")
    fi
done

# The lines the header must hold, as measured.
measured() {
    echo "Caught by: ${caught[*]:-none}"
    ((${#silent[@]} == 0)) || echo "Prints nothing on: ${silent[*]}"
    ((${#exercised[@]} == 0)) || echo "Exercised by: ${exercised[*]}"
    ((${#slow[@]} == 0)) || echo "Too slow on: ${slow[*]}"
    ((${#deep[@]} == 0)) || echo "Too deep for: ${deep[*]}"
}
# SOURCE with its labelled lines, from "Caught by" to the end of the
# comment, replaced by the measured ones.
rewritten() {
    awk -v measured="$(measured)" '
        !done && /^   Caught by:/ { replacing = 1 }
        replacing {
            if (index($0, "*/") == 0) next
            count = split(measured, lines, "\n")
            for (i = 1; i < count; ++i) print "   " lines[i]
            print "   " lines[count] " */"
            replacing = 0; done = 1; next
        }
        { print }
        END { if (!done) exit 1 }' "$source_file"
}
if [[ -n $source_file ]]; then
    rewritten >"$run_case_folder/source" || {
        echo "check_solution: $source_file: no comment at its top ending in a \"Caught by:\" line" >&2
        exit 1
    }
    cmp -s "$run_case_folder/source" "$source_file" || cat "$run_case_folder/source" >"$source_file"
    echo "$name.c: $(measured | paste -s -d ';' | sed 's/;/; /g')"
    exit 0
fi

# The lines of the header that say so.
claimed() { awk -F '\t' -v name="$name" '$1 == name { print $2 ": " $3 }' "$headers"; }
if ! difference=$(diff <(claimed) <(measured)); then
    echo "$name.c: its header says (<) what the cases do not do (>):"
    echo "$difference"
    echo "${BRACKET_CASES_WRITE_HEADERS:-cmake --build BUILD_FOLDER --target generated} writes what they do into the headers, and the pages made from them"
    exit 1
fi
echo "$name.c: $(measured | paste -s -d ';' | sed 's/;/; /g')"
