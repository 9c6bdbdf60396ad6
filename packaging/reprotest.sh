#!/usr/bin/env bash
# Debian's reprotest builds both packages twice from a clone of the
# checkout, the second time with its variations (umask, time zone, locale,
# file system order, time, the build's folder, ...), and diffoscope compares
# the two. disorderfs, which shuffles the file order, needs /dev/fuse; where
# there is none, that variation is left out, and this says so.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "reprotest: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$PWD" "$work/source"
vary=(--vary=-user_group)
if [[ ! -c /dev/fuse ]]; then
    echo "no /dev/fuse here: reprotest leaves out the file-order variation"
    vary+=(--vary=-fileordering)
fi
if ! (cd "$work/source" && reprotest "${vary[@]}" \
    -c 'cmake --workflow --preset package && cmake --workflow --preset windows-package' \
    . 'build/package/*.deb build/windows-package/*.zip') >"$work/reprotest.log" 2>&1; then
    sed -n '/^--- /,$p' "$work/reprotest.log"
    tail -n 20 "$work/reprotest.log"
    exit 1
fi
sed -n '/^Reproduction successful/,/^No differences/p' "$work/reprotest.log" | grep -v '^=*$'
