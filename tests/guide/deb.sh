#!/usr/bin/env bash
# The .deb as the README makes, installs and removes it, as root:
# `deb.sh install` runs the README's blocks that make it and install it, from
# the checkout's top; `deb.sh remove` runs its removal, and fails where a file
# of the package is left behind.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
case ${1:-} in
    install)
        run_block package >/dev/null
        run_block install
        for file in /usr/bin/bracket-cases /usr/bin/check-cases "/usr/share/bracket-cases/$problem.zip" \
            "/usr/share/bracket-cases/2025-09/$problem.zip"; do
            [[ -f $file ]] || fail "the .deb installed no $file"
        done
        ;;
    remove)
        files=$(dpkg-query -L bracket-cases)
        run_block uninstall
        left=""
        for file in $files; do
            if [[ -e $file && ! -d $file ]] || [[ $file == */bracket-cases && -d $file ]]; then
                left+=" $file"
            fi
        done
        [[ -z $left ]] || fail "the removal left behind:$left"
        ;;
    *) fail "usage: $0 install|remove" ;;
esac
