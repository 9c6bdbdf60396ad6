#!/usr/bin/env bash
# Mutation testing of right solutions in JavaScript against the shipped set:
# StrykerJS makes every first-order mutant of each solution in solutions/,
# runs judge.js on each, and classify.js sorts the mutants that get through
# into equivalent ones and mistakes the set misses, which fail the run.
# It works in a copy of this folder in the temp folder, with the packages of
# package-lock.json, and removes the copy at the end.
# Usage: tests/mutation/run.sh DATA EMPTY_CASE
#   DATA is a problem package's data folder (sample/ and secret/), for the
#   statement without the empty string; EMPTY_CASE the empty case's input.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "mutation: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# == 2)) || { echo "usage: $0 DATA EMPTY_CASE" >&2; exit 2; }
data=$(realpath "$1")
empty_case=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here"/package.json "$here"/package-lock.json "$here"/stryker.config.json "$here"/*.js \
    "$here"/solutions "$work/"
cd "$work"
# npm's cache goes with the copy, so that nothing stays behind. StrykerJS 8
# and its packages need Node.js 18 or later (Debian 12 has 18), as
# package.json says: npm ci refuses an older one.
export npm_config_cache=$work/npm-cache npm_config_update_notifier=false
npm ci --engine-strict --no-audit --no-fund --loglevel=error
BRACKET_CASES_DATA=$data npx --no-install stryker run --concurrency "$(nproc)" --logLevel warn
node classify.js reports/mutation.json "$empty_case"
