#!/usr/bin/env bash
# The analysers: the formatting of every C and C++ source (.clang-format),
# then every shell script checked by shellcheck, then clang-tidy and
# cppcheck through the lint workflow.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
# testlib.h, which the Polygon package ships, is as its authors wrote it.
git ls-files '*.cpp' '*.hpp' '*.c' '*.h' ':!:problem/polygon/testlib.h' | xargs clang-format --dry-run --Werror
# Every shell script: those named *.sh, and those whose first line starts
# sh or bash.
scripts=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -q -E '^#!(/usr/bin/env |/bin/)(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(git ls-files)
shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
cmake --workflow --preset lint
