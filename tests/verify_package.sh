#!/usr/bin/env bash
# Checks a problem package with the tool that its version of the format
# has, as a setter would: the format's own verifier, verifyproblem, for the
# legacy version, which must say "0 errors, 0 warnings", and BAPCtools' `bt
# all` for 2025-09, which must end with status 0, that is with no warning
# and no error; BAPCtools typesets the statement too, whose PDF must say
# that the answers are the capital letters O and X. The package is taken as
# its folder, or as its zip unpacked into a folder of its name, in a folder
# of this check's own, since both tools leave files beside it.
# Usage: verify_package.sh TOOLS legacy|2025-09 PACKAGE folder|zip
#   TOOLS is the folder that holds verifyproblem and bt.
set -euo pipefail
trap 'echo "verify_package: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 4)) || { echo "usage: $0 TOOLS legacy|2025-09 PACKAGE folder|zip" >&2; exit 2; }
tools=$(realpath "$1") format=$2 package=$(realpath "$3") taken_as=$4
name=$(basename "$package")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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
cd "$work"
status=0
case $format in
    legacy)
        # Its compilers are this machine's: .ci/problemtools says where they
        # differ from its own settings. It builds its tools into a cache of
        # its own, here in this check's folder.
        XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$(dirname "$0")/../.ci \
            "$tools/verifyproblem" "$name" >log 2>&1 || status=$?
        summary=$({ grep -E ' tested: [0-9]+ errors?, [0-9]+ warnings?$' log || true; } | tail -n 1)
        grep -E 'Slowest AC runtime' log || true
        if ((status != 0)) || [[ $summary != "$name tested: 0 errors, 0 warnings" ]]; then
            cat log
            fail "verifyproblem on the $taken_as of $name: $summary (status $status)"
        fi
        echo "verifyproblem, the $taken_as of $name: $summary"
        ;;
    2025-09)
        "$tools/bt" all --problem "$name" >log 2>&1 || status=$?
        # Its progress bars redrawn, line by line.
        report=$(sed 's/\r/\n/g' log | grep -v -E '\[[#-]+ +[0-9]+/[0-9]+\]' | grep -v '^ *$')
        if ((status != 0)); then
            echo "$report"
            fail "bt all on the $taken_as of $name ended with status $status"
        fi
        pdf=$(find "$name" -maxdepth 1 -name 'problem.en.pdf')
        [[ -n $pdf ]] || fail "bt wrote no statement PDF"
        text=$(pdftotext -layout "$pdf" - | tr -s ' \n' ' ')
        [[ $text == *"the capital letters O and X"* ]] ||
            fail "the statement that bt typeset does not say that the answers are the capital letters O and X"
        grep -E '^Run: using timelimit' <<<"$report" || true
        echo "bt all, the $taken_as of $name: status 0, no warning and no error"
        ;;
    *) fail "no version '$format': legacy or 2025-09" ;;
esac
