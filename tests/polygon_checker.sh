#!/usr/bin/env bash
# Checks the Polygon package's checker as a judge runs it, CHECKER INPUT
# OUTPUT ANSWER, on a table of outputs against the jury's answer: only the
# answer itself, letter for letter, is taken (testlib's exit status 0); a
# lower-case letter, the digit zero, another word or more words are wrong
# answers (1), and no output at all a presentation error (2).
# Usage: polygon_checker.sh CHECKER
set -euo pipefail
shopt -s inherit_errexit
(($# == 1)) || { echo "usage: $0 CHECKER" >&2; exit 2; }
checker=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ANSWER|OUTPUT|STATUS, the output's line feeds written as \n.
rows=(
    'O|O\n|0'
    'X|X\n|0'
    'O|O|0'
    'X|  X  \n\n|0'
    'O|o\n|1'
    'X|x\n|1'
    'O|0\n|1'
    'O|X\n|1'
    'X|O\n|1'
    'O|O O\n|1'
    'O||2'
)
printf '()\n' >"$work/input"
failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r answer output expected <<<"$row"
    printf '%s\n' "$answer" >"$work/answer"
    printf '%b' "$output" >"$work/output"
    status=0
    "$checker" "$work/input" "$work/output" "$work/answer" >/dev/null 2>&1 || status=$?
    if ((status != expected)); then
        echo "polygon_checker: answer $answer, output '$output': status $status, not $expected" >&2
        failed=1
    fi
done
((failed == 0)) || exit 1
echo "the checker took ${#rows[@]} outputs as it must"
