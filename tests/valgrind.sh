#!/usr/bin/env bash
# One run of PROGRAM, the program, under valgrind, in a fresh folder: no
# error and no leak.
# Usage: tests/valgrind.sh PROGRAM
set -euo pipefail
shopt -s inherit_errexit
program=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
valgrind --error-exitcode=1 --leak-check=full -q "$program"
echo "valgrind: one run, no error and no leak"
