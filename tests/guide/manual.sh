#!/usr/bin/env bash
# The installed manual pages: bracket-cases(1) shows the README's commands
# for the cases by hand and every case's description, and each file that its
# FILES names is there; both pages render without a warning. Needs the .deb
# installed, and GUIDE_BUILD, a build folder of the checkout, for the cases'
# descriptions.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
[[ -d ${GUIDE_BUILD:-} ]] || fail "GUIDE_BUILD names no build folder"

for page in bracket-cases check-cases; do
    warnings=$(man --warnings "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man $page warns:"$'\n'"$warnings"
done

page=$(MANWIDTH=200 man bracket-cases | sed 's/^ *//')
for name in write-cases zip-judge own-cases-installed; do
    block "$name"
    while IFS= read -r line; do
        read -r trimmed <<<"$line"
        grep -qxF -- "$trimmed" <<<"$page" || fail "the manual page lacks this line of the README's $name: $line"
    done <<<"$text"
done
# In one long line, where no word is hyphenated.
flowing=$(MANWIDTH=20000 man bracket-cases | tr -s ' \n' ' ')
while IFS='|' read -r number _ _ source _ _ description; do
    [[ $source != run ]] || continue
    grep -qF -- "$(tr -d '`' <<<"$description" | tr -s ' \n' ' ')" <<<"$flowing" ||
        fail "the manual page lacks case $number's description"
done <"$GUIDE_BUILD/case-list.txt"
# Every file of FILES, as the page names it, is installed.
files=$(MANWIDTH=200 man bracket-cases | sed -n '/^FILES/,/^[A-Z]/p' | grep -o '/usr/[^ ,]*' | sort -u)
[[ -n $files ]] || fail "the manual page's FILES names no installed file"
for file in $files; do
    [[ -e $file ]] || fail "the manual page's FILES names $file, which the .deb does not install"
done
echo "the manual pages show the README's commands, every case's description, and files that are there"
