#!/usr/bin/env bash
# Times a whole run of bracket-cases against a minimal writer of the same
# twenty files, with hyperfine, and prints how many times as long a run takes.
# Both are taken from build/bench (cmake --preset bench && cmake --build
# --preset bench), wherever this script is run from.
# Usage: bench/compare.sh [FOLDER]
#   FOLDER: where the two programs write their files, as a repeated run does;
#   the disk it is on decides much of the time. Default: a fresh folder in the
#   temp folder, removed afterwards. The case files in FOLDER are replaced.
set -euo pipefail
shopt -s inherit_errexit

build_dir=$(cd "$(dirname "$0")/../build/bench" && pwd)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
if (($# > 0)); then
    folder=$(cd "$1" && pwd)
else
    folder=$results/run
    mkdir "$folder"
fi

echo "timing in $folder"
cd "$folder"
hyperfine --shell=none --warmup 20 --min-runs 200 --export-json "$results/times.json" \
    "$build_dir/bracket-cases" "$build_dir/bench/minimal_writer"

mapfile -t means < <(sed -n 's/.*"mean": *\([0-9.eE+-]*\).*/\1/p' "$results/times.json")
awk -v run="${means[0]}" -v writer="${means[1]}" 'BEGIN {
    printf "bracket-cases takes %.2f times as long as the minimal writer (%.0f us against %.0f us)\n",
        run / writer, run * 1e6, writer * 1e6
}'
