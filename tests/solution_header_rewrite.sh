#!/usr/bin/env bash
# Checks that check_solution.sh --write rewrites a C solution's header from
# what the cases do: a copy of SOURCE, whose header the Solution tests hold
# to be right, with its labelled lines replaced by a wrong one, must come
# back as SOURCE, prose and all; and a copy without a "Caught by:" line
# must be refused, untouched.
# Usage: solution_header_rewrite.sh SOURCE PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER
set -euo pipefail
shopt -s inherit_errexit
(($# == 5)) || {
    echo "usage: $0 SOURCE PROGRAM CHECKED_PROGRAM RIGHT_PROGRAM JUDGE_FOLDER" >&2
    exit 2
}
source_file=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
copy=$folder/$(basename "$source_file")
fail() {
    echo "solution_header_rewrite: $copy: $1" >&2
    exit 1
}

# From the first labelled line to the end of the comment, one wrong line.
awk '/^   Caught by:/ { replacing = 1 }
     replacing { if (index($0, "*/")) { print "   Caught by: 1 */"; replacing = 0 }; next }
     { print }' "$source_file" >"$copy"
! cmp -s "$copy" "$source_file" || fail "the wrong header was not written"
bash "$(dirname "$0")/check_solution.sh" --write "$copy" "$@" >/dev/null
cmp -s "$copy" "$source_file" || fail "rewritten otherwise than $(basename "$source_file"): $(diff "$source_file" "$copy")"

sed 's/Caught by:/Caught:/' "$source_file" >"$copy"
cp "$copy" "$folder/before"
! bash "$(dirname "$0")/check_solution.sh" --write "$copy" "$@" 2>/dev/null || fail "a header without Caught by was taken"
cmp -s "$copy" "$folder/before" || fail "a header without Caught by was changed"
echo "check_solution.sh --write writes $(basename "$source_file")'s header as the cases measure it"
