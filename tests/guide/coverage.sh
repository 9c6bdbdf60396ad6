#!/usr/bin/env bash
# Every block of the documents marked <!-- checked: NAME --> is run by some
# check: the blocks that the checks here noted, in the files of the folder
# GUIDE_RAN_FOLDER, and the quick start, which CI runs as its first step.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
[[ -d ${GUIDE_RAN_FOLDER:-} ]] || fail "GUIDE_RAN_FOLDER names no folder"
diff <(grep -h -o '<!-- checked: [^ ]* -->' "${documents[@]}" | sed 's/<!-- checked: \(.*\) -->/\1/' | sort -u) \
    <({ cat "$GUIDE_RAN_FOLDER"/*; echo quick-start; } | sort -u) ||
    fail "the documents' checked blocks (<) and the ones the checks ran (>) differ"
echo "every checked block of the documents runs"
