#!/usr/bin/env bash
# The README's quick start, run as it stands from the checkout's top: it
# builds the program, writes the ten cases, and builds and runs the tests.
# The twenty case files must be there afterwards.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
run_block quick-start
(($(count_entries build/run/cases) == 20)) ||
    fail "build/run/cases holds $(count_entries build/run/cases) files, not the twenty"
echo "the quick start wrote the twenty case files and passed every test"
