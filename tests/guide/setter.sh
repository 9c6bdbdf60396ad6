#!/usr/bin/env bash
# The README's roads for a setter: the problem packages, and the problem for
# the other judges, in one command, check-cases on a package's cases with a
# command, and secret cases of one's own, from a clone and from the
# installed .deb, for both versions of the format; a case that the
# statement does not allow is refused with the reason, and nothing is
# zipped. Needs the .deb installed.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"

run_block problem-package >/dev/null
for package in {,2025-09/,dmoj/,cms/italy_yaml/,cms/tps_task/,polygon/,hydro/,qduoj/}"$problem.zip"; do
    cmp "build/problem/$package" "/usr/share/bracket-cases/$package" ||
        fail "the installed $package differs from build/problem/$package"
done

# check-cases on the package's own cases, with its Python submission as a
# command, from the submission's folder: every case ok, with its time.
(
    cd "$root/problem/submissions/accepted"
    block check-cases-package
    printed=$(run_text) || fail "check-cases on the package's cases with right.py failed:
$printed"
    count=$(find "$root/build/problem/$problem/data/sample" "$root/build/problem/$problem/data/secret" -name '*.in' | wc -l)
    [[ $(grep -c -E ': ok, [0-9]+\.[0-9]{2} s$' <<<"$printed") == "$count" ]] ||
        fail "check-cases on the package's cases did not give all $count ok, with times:
$printed"
    [[ $(tail -n 1 <<<"$printed") =~ ^$count\ of\ $count\ ok\;\ the\ slowest,\ .*,\ [0-9]+\.[0-9]{2}\ s$ ]] ||
        fail "check-cases on the package's cases ended otherwise: $(tail -n 1 <<<"$printed")"
)

# The UUID of the package in ZIP.
uuid_of() { unzip -p "$1" problem.yaml | sed -n 's/^uuid: //p'; }

# Checks that ZIP is PACKAGE with the README's own1 and own2 beside its
# cases, answered, and a UUID of its own.
expect_own_cases() {
    local zip=$1 package=$2 own_uuid
    diff <({ unzip -Z1 "$package"; printf 'data/secret/%s\n' own1.in own1.ans own2.in own2.ans; } | sort) \
        <(unzip -Z1 "$zip" | sort) || fail "$zip is not $package with own1 and own2 added"
    [[ $(unzip -p "$zip" data/secret/own1.ans) == O ]] || fail "$zip: own1 is not answered O"
    [[ $(unzip -p "$zip" data/secret/own2.ans) == X ]] || fail "$zip: own2 is not answered X"
    own_uuid=$(uuid_of "$zip")
    [[ $own_uuid =~ ^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$ ]] ||
        fail "$zip has no UUID of version 4: $own_uuid"
    [[ $own_uuid != "$(uuid_of "$package")" ]] || fail "$zip has the UUID of $package"
}

# From a clone: in a folder of the test's own that sees the clone's build
# and cases, so that the checkout is left as it was.
clone=$scratch/clone
mkdir "$clone"
ln -s "$root/build" "$root/cases" "$clone/"
(
    cd "$clone"
    run_block own-cases >/dev/null
    left=$(find . -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | xargs)
    [[ $left == "build cases mybrackets.zip mycases" ]] ||
        fail "the own cases left more than mybrackets.zip and mycases: $left"
    expect_own_cases mybrackets.zip build/problem/brackets.zip
    # The same for BAPCtools, from the 2025-09 package.
    rm -rf mycases
    bash -euo pipefail -c "${text//build\/problem\/brackets.zip/build/problem/2025-09/brackets.zip}" >/dev/null
    expect_own_cases mybrackets.zip build/problem/2025-09/brackets.zip

    # From the .deb's files, with the cases that the block before wrote.
    rm mybrackets.zip
    run_block own-cases-installed >/dev/null
    expect_own_cases mybrackets.zip /usr/share/bracket-cases/brackets.zip

    # A case that the statement does not allow is refused, with the reason,
    # and nothing is zipped.
    block own-cases
    invalid=${text//"'{[()(]}[]'"/"'( )'"}
    [[ $invalid == *"'( )'"* ]] || fail "the own cases' block no longer writes own2.in as this check expects"
    rm -rf mycases mybrackets.zip
    status=0
    bash -euo pipefail -c "$invalid" >output.txt 2>&1 || status=$?
    ((status != 0)) || fail "the own cases' block ends well with a case the statement does not allow"
    grep -q 'mycases/own2.in: .*character other than' output.txt || fail "own2.in is refused without its reason:
$(cat output.txt)"
    [[ ! -e mybrackets.zip ]] || fail "a package with a refused case was zipped"
)
echo "the problem packages, and secret cases of one's own from a clone and from the .deb, as the README says"
