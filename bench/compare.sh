#!/usr/bin/env bash
# Times a whole run of bracket-cases against a minimal writer of the same
# twenty files, with hyperfine, and prints how many times as long a run takes.
# Usage: bench/compare.sh [BUILD_DIR]   (default build/bench, from the bench preset)
set -euo pipefail

build_dir=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both programs replace the same twenty files in one folder, as a repeated run does.
cd "$work"
hyperfine --shell=none --warmup 20 --min-runs 200 --export-json "$work/times.json" \
    "$build_dir/bracket-cases" "$build_dir/bench/minimal_writer"

means=($(sed -n 's/.*"mean": *\([0-9.eE+-]*\).*/\1/p' "$work/times.json"))
awk -v run="${means[0]}" -v writer="${means[1]}" 'BEGIN {
    printf "bracket-cases takes %.2f times as long as the minimal writer (%.0f us against %.0f us)\n",
        run / writer, run * 1e6, writer * 1e6
}'
