#!/usr/bin/env bash
# Checks the Windows zip: it holds one folder with just the files doc/windows.md
# names; its documents and scripts are the source's, byte for byte, but the
# script of the largest cases, which is the Linux build's; its
# program has no debug sections and writes the cases under Wine; and its
# problem packages and the cases beyond the ten are those that a Linux
# build of the same source makes, named as that build's facts name the
# problem, the legacy package with its statement as PDF, and the renderings
# for the other judges. Needs Wine, and the problem preset's build beside it.
# Usage: packaging/check_zip.sh ZIP   (from the checkout's top)
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "check_zip: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 1)) || { echo "usage: $0 ZIP" >&2; exit 2; }
zip=$(realpath "$1")
cd "$(dirname "$0")/.."
fail() {
    echo "check_zip: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cmake -E tar xf "$zip")
# The Linux build of the same source, and the problem's name in its facts.
cmake --workflow --preset problem >/dev/null
declare -A fact
while read -r name value; do fact[$name]=$value; done <build/problem/facts.txt
problem=${fact[problem_name]:?build/problem/facts.txt names no problem}
folder=$(echo "$work"/bracket-cases-*-win64)
[[ -d $folder ]] || fail "$zip holds no folder bracket-cases-VERSION-win64"
diff <(cd "$folder" && find . -mindepth 1 -maxdepth 1 | sort) \
    <(printf './%s\n' 2025-09 LICENSE README.md bracket-cases.exe "$problem.zip" check-cases.exe cms dmoj doc \
        empty-case extra-cases hydro largest-cases largest-cases.cmake own-cases.cmake polygon qduoj) ||
    fail "the zip's folder does not hold just what it should"
diff <(cd "$folder/doc" && ls) <(printf '%s\n' cases.md judges.md recipes.md windows.md) || fail "doc/ holds other pages"
# Each document and script is its source's copy, byte for byte: a file under
# another's name is no copy.
for file in LICENSE README.md doc/{cases,judges,recipes,windows}.md cases/own-cases.cmake; do
    shipped=${file#cases/}
    cmp "$folder/$shipped" "$file" || fail "the zip's $shipped is not the source's $file"
done
# The script of the largest cases is written by the build, with their
# numbers from the manifest: the same as the Linux build's.
cmp "$folder/largest-cases.cmake" build/problem/all-cases/largest-cases.cmake ||
    fail "the zip's largest-cases.cmake is not the Linux build's"

for package in "$problem.zip" 2025-09/"$problem.zip" {dmoj,cms/italy_yaml,cms/tps_task,polygon,hydro,qduoj}/"$problem.zip"; do
    cmp "$folder/$package" "build/problem/$package" || fail "the zip's $package is not the Linux build's"
done
unzip -Z1 "$folder/$problem.zip" | grep -qx 'problem_statement/problem.pdf' ||
    fail "the zip's $problem.zip has no statement PDF"
for cases in extra-cases empty-case largest-cases; do
    diff -r "$folder/$cases" "build/problem/all-cases/$cases" || fail "the zip's $cases are not the Linux build's"
done

# Read whole before it is searched: grep -q would stop reading at the first
# match, and objdump would die of SIGPIPE.
sections=$(x86_64-w64-mingw32-objdump -h "$folder/bracket-cases.exe")
! grep -q '\.debug' <<<"$sections" || fail "bracket-cases.exe has debug sections"

mkdir "$work/windows" "$work/linux"
program=$PWD/build/problem/bracket-cases
(cd "$work/windows" && wine "$folder/bracket-cases.exe")
(cd "$work/linux" && "$program")
(($(find "$work/linux" -type f | wc -l) == 20)) || fail "the Linux program wrote no twenty files"
for file in "$work"/linux/.*.in "$work"/linux/.*.out; do
    tr -d '\r' <"$work/windows/$(basename "$file")" | cmp - "$file" ||
        fail "the Windows program's $(basename "$file") differs from Linux's but for line ends"
done
(($(find "$work/windows" -type f | wc -l) == 20)) || fail "the Windows program wrote no twenty files"
echo "$(basename "$zip"): $(stat -c %s "$folder/bracket-cases.exe") bytes of program, its files and its cases as they should be"
