#!/usr/bin/env bash
# Checks check-cases on a small judge folder of its own: each verdict, the
# comparison word by word and letter for letter, that a run past the limit
# is ended with what it started, and the errors of its command line.
# Usage: check_cases_test.sh CHECK_CASES RIGHT_SOLUTION
set -euo pipefail
trap 'echo "check_cases_test: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 2)) || { echo "usage: $0 CHECK_CASES RIGHT_SOLUTION" >&2; exit 2; }
check_cases=$(realpath "$1") right=$(realpath "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

fail() {
    echo "check_cases_test: $*" >&2
    exit 1
}

mkdir judge
printf '()\n' >judge/1.in && printf 'O\n' >judge/1.ans
printf '(\n' >judge/2.in && printf 'X\n' >judge/2.ans
printf '{[]}\n' >judge/10.in && printf 'O\n' >judge/10.ans
# A solution of a line of shell that reads the case.
solution() {
    printf '#!/bin/sh\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
solution lower 'read -r line; echo o'
solution spaced 'read -r line; printf "  O \n\n"'
solution crashes 'kill -s SEGV $$'
solution fails 'exit 3'
# A solution that never ends, through a program that it starts.
solution sleeps "sleep 300; echo 'check_cases_test sleeps'"

# What check-cases prints where the cases in WRONG get VERDICT, the rest ok.
expected() {
    local n
    for n in 1 2 10; do
        if [[ " $1 " == *" $n "* ]]; then echo "judge/$n.in: $2"; else echo "judge/$n.in: ok"; fi
    done
}
while IFS='|' read -r program seconds wrong verdict; do
    actual=$("$check_cases" "$program" "$seconds") || fail "$program: exit status $?"
    [[ $actual == "$(expected "$wrong" "$verdict")" ]] ||
        fail "$program: printed"$'\n'"$actual"$'\n'"expected"$'\n'"$(expected "$wrong" "$verdict")"
done <<EOF_TABLE
$right|2||
./lower|2|1 2 10|wrong answer
./spaced|2|2|wrong answer
./crashes|2|1 2 10|run-time error
./fails|2|1 2 10|run-time error
./sleeps|1|1 2 10|time limit exceeded
EOF_TABLE
sleep 0.2
[[ -z $(pgrep -f 'sleep 300' || true) ]] || fail "a run past its limit left the program it started running"
left=$(find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'check-cases-*')
[[ -z $left ]] || fail "check-cases left its output file: $left"

# The command line: usage, and files that can't be used.
errors() {
    local status=0
    "$check_cases" "$@" 2>errors.txt >/dev/null || status=$?
    echo "$status $(cat errors.txt)"
}
[[ $(errors) == "2 check-cases: usage: check-cases SOLUTION [SECONDS], in the folder that holds judge" ]] ||
    fail "no arguments: $(errors)"
[[ $(errors ./lower 0) == 2\ * ]] || fail "a limit of 0 s: $(errors ./lower 0)"
[[ $(errors ./lower 2s) == 2\ * ]] || fail "a limit of 2s: $(errors ./lower 2s)"
[[ $(errors ./missing) == "1 check-cases: ./missing: No such file or directory" ]] ||
    fail "a missing solution: $(errors ./missing)"
mkdir elsewhere && cd elsewhere
[[ $(errors "$right") == "1 check-cases: judge: "* ]] || fail "no judge folder: $(errors "$right")"
echo "check-cases: every verdict as expected"
