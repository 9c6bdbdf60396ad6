#!/usr/bin/env bash
# Checks the .deb as Debian and its user take it, as root: each file it
# ships is what it should be, its documents and scripts the source's, its
# problem packages, named as the build's facts name the problem, and its
# cases the build's; lintian passes it without an error or a warning;
# installed, its program writes the cases that a build of the same source
# writes, check-cases runs, both manual pages render without a warning,
# every file that bracket-cases(1) names in FILES is there, and both
# problem packages are, the legacy one with its statement as PDF, with the
# renderings for the other judges; removed, it leaves no file behind.
# Usage: packaging/check_deb.sh DEB   (DEB in the build folder that made it)
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "check_deb: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 1)) || { echo "usage: $0 DEB" >&2; exit 2; }
deb=$(realpath "$1")
build=$(dirname "$deb")
fail() {
    echo "check_deb: $*" >&2
    exit 1
}
work=$(mktemp -d)
installed=false
clean_up() {
    if $installed; then dpkg -r bracket-cases >/dev/null || true; fi
    rm -rf "$work"
}
trap clean_up EXIT

# What each shipped file is, from the .deb's own files: the documents and
# scripts are the source's, byte for byte (the licence as Debian's
# copyright); the compressed ones, the problem packages, the cases and the
# script of the largest cases are the build's, and each manual page is its
# program's.
source=$(realpath "$(dirname "$0")/..")
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
doc=$unpacked/usr/share/doc/bracket-cases
for file in README.md doc/{cases,judges,recipes,windows}.md copyright:LICENSE own-cases.cmake:cases/own-cases.cmake; do
    shipped=${file%%:*} from=${file#*:}
    cmp "$doc/$shipped" "$source/$from" || fail "the .deb's doc/bracket-cases/$shipped is not the source's $from"
done
# The script of the largest cases is written by the build, with their
# numbers from the manifest.
cmp "$doc/largest-cases.cmake" "$build/all-cases/largest-cases.cmake" ||
    fail "the .deb's doc/bracket-cases/largest-cases.cmake is not the build's"
cmp "$doc/changelog.gz" "$build/changelog.gz" || fail "the .deb's changelog.gz is not the build's"
for page in bracket-cases check-cases; do
    cmp "$unpacked/usr/share/man/man1/$page.1.gz" "$build/$page.1.gz" || fail "the .deb's $page.1.gz is not the build's"
    [[ $(gzip -dc "$unpacked/usr/share/man/man1/$page.1.gz" | grep -m 1 '^\.TH') == ".TH ${page^^} 1 "* ]] ||
        fail "the .deb's $page.1.gz is no manual page of $page"
done
declare -A fact
while read -r name value; do fact[$name]=$value; done <"$build/facts.txt"
problem=${fact[problem_name]:?$build/facts.txt names no problem}
packages=("$problem.zip" 2025-09/"$problem.zip" {dmoj,cms/italy_yaml,cms/tps_task,polygon,hydro,qduoj}/"$problem.zip")
diff <(cd "$unpacked/usr/share/bracket-cases" && find . -type f -printf '%P\n' | sort) \
    <(printf '%s\n' "${packages[@]}" | sort) || fail "/usr/share/bracket-cases holds other files than the problem packages"
for package in "${packages[@]}"; do
    cmp "$unpacked/usr/share/bracket-cases/$package" "$build/$package" || fail "the .deb's $package is not the build's"
done
for cases in extra-cases empty-case largest-cases; do
    diff -r "$doc/$cases" "$build/all-cases/$cases" || fail "the .deb's $cases are not the build's"
done

lintian --allow-root --fail-on error,warning "$deb"
dpkg -i "$deb" >/dev/null
installed=true

mkdir "$work/installed" "$work/built"
(cd "$work/installed" && /usr/bin/bracket-cases)
(cd "$work/built" && "$build/bracket-cases")
diff -r "$work/built" "$work/installed" || fail "the installed program writes other cases than the build's"
(($(find "$work/installed" -type f | wc -l) == 20)) || fail "the installed program wrote no twenty files"
status=0
/usr/bin/check-cases >/dev/null 2>&1 || status=$?
((status == 2)) || fail "check-cases without arguments ended with status $status, not 2"

for page in bracket-cases check-cases; do
    warnings=$(man --warnings "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $page warns:"$'\n'"$warnings"
done
files=$(MANWIDTH=200 man bracket-cases | sed -n '/^FILES/,/^[A-Z]/p' | grep -o '/usr/[^ ,]*' | sort -u)
[[ -n $files ]] || fail "the manual page's FILES names no installed file"
for file in $files; do
    [[ -e $file ]] || fail "the manual page's FILES names $file, which the .deb does not install"
done
for package in "${packages[@]}"; do
    [[ -f /usr/share/bracket-cases/$package ]] || fail "the .deb holds no $package"
done
listing=$(unzip -Z1 "/usr/share/bracket-cases/$problem.zip")
grep -qx 'problem_statement/problem.pdf' <<<"$listing" || fail "the .deb's $problem.zip has no statement PDF"

files=$(dpkg-query -L bracket-cases)
dpkg -r bracket-cases >/dev/null
installed=false
for file in $files; do
    if [[ -e $file && ! -d $file ]] || [[ $file == */bracket-cases && -d $file ]]; then
        fail "the removal left behind $file"
    fi
done
echo "$(basename "$deb"): lintian clean, installed, run and removed without a trace"
