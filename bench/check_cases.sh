#!/usr/bin/env bash
# Times check-cases on COUNT one-line cases against the same runs of the same
# solution in a shell loop, each with its input and its output redirected,
# and prints how many times as long check-cases takes. The target: within
# twice the loop's time at 10000 cases, whatever else runs on the machine,
# since no case's cost depends on the processes beside it.
# Both programs are taken from build/bench (cmake --workflow --preset
# bench), wherever this script is run from.
# Usage: bench/check_cases.sh [COUNT]   (COUNT: 10000 unless given)
set -euo pipefail
shopt -s inherit_errexit

count=${1:-10000}
build_dir=$(cd "$(dirname "$0")/../build/bench" && pwd)
check_cases=$build_dir/check/check-cases
solution=$build_dir/bench/one_line_solution
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/judge"
cd "$work"
for ((n = 1; n <= count; ++n)); do
    printf '()[]{}\n' >"judge/$n.in"
    printf 'O\n' >"judge/$n.ans"
done

start=$(date +%s.%N)
"$check_cases" "$solution" >printed
checked=$(date +%s.%N)
for ((n = 1; n <= count; ++n)); do
    "$solution" <"judge/$n.in" >output
done
looped=$(date +%s.%N)

[[ $(tail -n 1 printed) == "$count of $count ok; "* ]] || {
    echo "check-cases did not find every case ok: $(tail -n 1 printed)" >&2
    exit 1
}
awk -v start="$start" -v checked="$checked" -v looped="$looped" -v count="$count" 'BEGIN {
    check = checked - start; loop = looped - checked
    printf "check-cases on %d cases: %.2f s, %.2f times the %.2f s of a shell loop\n",
        count, check, check / loop, loop
}'
