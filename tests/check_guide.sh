#!/usr/bin/env bash
# Runs the commands that README.md and doc/windows.md show in blocks marked
# <!-- checked: NAME -->, as a user would run them, and checks what they do:
# the shell commands in bash, the cmd commands under Wine's cmd. It runs the
# C solutions of tests/solutions through the check loops, and checks that
# the manual page shows the README's commands and every case's description.
# A block that a check names but the documents lack fails at once; at the
# end, the documents' checked blocks must be just those that ran.
# Usage: tests/check_guide.sh ZIP
#   Run as root, from any folder: the README's path installs the .deb and
#   removes it again. build/run must hold the quick start's build, and
#   Wine's prefix must be ready. ZIP, the Windows zip, is unpacked into
#   C:\Tools, where doc/windows.md puts it. All it makes is removed at the
#   end: a fresh folder in the temp folder, C:\Tools and the package.
set -euo pipefail
trap 'echo "check_guide: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
zip=$(realpath "$1")
cd "$(dirname "$0")/.."
root=$PWD
documents=("$root/README.md" "$root/doc/windows.md")

scratch=$(mktemp -d)
tools=$(winepath --unix 'C:\Tools')
[[ ! -e $tools ]] || { echo "check_guide: $tools is there already" >&2; exit 1; }
installed=false
clean_up() {
    rm -rf "$scratch" "$tools"
    if $installed; then dpkg -r bracket-cases >/dev/null; fi
}
trap clean_up EXIT
mkdir "$tools"
(cd "$tools" && cmake -E tar xf "$zip")
[[ -n $(ls -A "$tools") ]] || fail "nothing extracted from $zip"
ran=$scratch/ran-blocks
touch "$ran"

fail() {
    echo "check_guide: $*" >&2
    exit 1
}

# Sets $text to the block marked NAME: the lines of the code block after the
# marker, without the indentation of a block inside a list, or the rows of a
# table right after it. It fails here and now where no document has one, so
# it is never called inside $(...), whose failure would pass unseen.
block() {
    echo "$1" >>"$ran"
    text=$(awk -v marker="<!-- checked: $1 -->" '
        { line = $0; sub(/^ +/, "", line) }
        line == marker { marked = 1; next }
        marked && !inside && line ~ /^\|/ { print line; table = 1; next }
        table { exit }
        marked && line ~ /^```/ {
            if (inside) exit
            inside = 1; indent = length($0) - length(line); next
        }
        inside { print substr($0, indent + 1) }
    ' "${documents[@]}")
    [[ -n $text ]] || fail "no block marked '$1' in README.md or doc/windows.md"
}

# Runs $text in bash, in the current folder.
run_text() { bash -euo pipefail -c "$text"; }

# Runs the block NAME in bash, in the current folder.
run_block() {
    block "$1"
    run_text
}

# Runs $text, cmd commands, and then each argument, a command more, under
# one Wine cmd in the current folder, as typed at its prompt, and prints what
# they printed: without cmd's banner and prompts, and with its line ends
# made \n. (Wine's cmd reads only one
# line from a pipe, but every line from a file.)
run_cmd_text() {
    local typed=$text extra
    for extra in "$@"; do typed+=$'\n'$extra; done
    printf '%s\r\nexit\r\n' "${typed//$'\n'/$'\r\n'}" >"$scratch/typed.txt"
    wine cmd <"$scratch/typed.txt" 2>/dev/null | tr -d '\r' | tail -n +2 |
        sed -E 's/^([A-Z]:\\[^>]*>)+//; /^$/d'
}

# Starts a section of the checks, and says how long the one before took.
section_start=$SECONDS
section() {
    echo "-- $1 (the last part took $((SECONDS - section_start)) s)"
    section_start=$SECONDS
}

expect_output() {
    local what=$1 expected=$2 actual=$3
    [[ $actual == "$expected" ]] || fail "$what printed:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

# The processes of solution.exe in this Wine prefix that still run: not
# those that have ended, nor another prefix's.
running_solutions() {
    local pid environment
    for pid in $(pgrep -x solution.exe || true); do
        [[ $(ps -o stat= -p "$pid" || true) != Z* ]] || continue
        environment=$'\n'$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" || true)$'\n'
        [[ $environment != *$'\n'"WINEPREFIX=$WINEPREFIX"$'\n'* ]] || echo "$pid"
    done
}

# How many entries FOLDER holds, hidden ones too.
count_entries() { find "$1" -mindepth 1 -maxdepth 1 | wc -l; }

# The case numbers in FOLDER, in order.
case_numbers() { find "$1" -name '*.in' -printf '%f\n' | sed 's/\.in$//' | sort -n; }

# The cases that the header of the C solution NAME says it gets wrong, as the
# quick start's build read the headers.
caught_by() { awk -F '\t' -v name="$1" '$1 == name && $2 == "Caught by" { print $3 }' "$root/build/run/solution-headers.txt"; }

# What a check loop prints, sorted, where the cases in judge/ numbered in
# WRONG get VERDICT and the rest "ok"; cases named as PREFIX N.in.
expected_check() {
    local wrong=$1 verdict=$2 prefix=$3 n
    for n in $(case_numbers judge); do
        if [[ " $wrong " == *" $n "* ]]; then echo "$prefix$n.in: $verdict"; else echo "$prefix$n.in: ok"; fi
    done | sort
}

# Checks that tests.zip holds judge's files at its top, and nothing else.
expect_zip_of_judge() {
    diff <(unzip -Z1 tests.zip | sort) <(cd judge && find . -type f -printf '%f\n' | sort) ||
        fail "$1 is not judge's files at its top"
}

# The C solutions, as a judge builds them, for Linux and for Windows, and a
# program that crashes on every input.
solutions=$scratch/solutions
mkdir "$solutions"
printf 'int main(void) { return *(volatile int*)0; }\n' >"$solutions/crashes.c"
printf '#include <stdio.h>\nint main(void) { return puts("o") < 0; }\n' >"$solutions/lower_case.c"
for source in tests/solutions/{right,equal_counts,removes_pairs,recursive}.c "$solutions/crashes.c" \
    "$solutions/lower_case.c"; do
    name=$(basename "$source" .c)
    gcc -O2 -o "$solutions/$name" "$source"
    x86_64-w64-mingw32-gcc-posix -O2 -static -o "$solutions/$name.exe" "$source"
done
# The files of the judge folder that the ten, the hand-written cases and the
# largest ones make, each an N.in and an N.ans.
judge_files=$((2 * (10 + $(find cases/extra-cases -name '*.in' | wc -l) +
    $(find cases/largest-cases -name '*.ans' | wc -l))))

section "the setter's path: the .deb, and the problem package it installs"
run_block setter-path
installed=true
[[ -x /usr/bin/bracket-cases ]] || fail "the .deb put no program in /usr/bin"
cmake --workflow --preset problem >/dev/null
cmp /usr/share/bracket-cases/brackets.zip build/problem/brackets.zip ||
    fail "the installed package differs from build/problem/brackets.zip"
run_block empty-string-package >/dev/null
# The listing is read whole before it is searched: grep -q would stop reading
# at the first match, and unzip would die of SIGPIPE.
listing=$(unzip -Z1 build/problem-empty/bracketsempty.zip)
grep -qx 'data/secret/32.in' <<<"$listing" || fail "the package with the empty string has no case 32"
grep -qx 'submissions/wrong_answer/rejects_short.c' <<<"$listing" ||
    fail "rejects_short.c is not a wrong answer where the empty string is allowed"
run_block longest-package >/dev/null
listing=$(unzip -Z1 build/problem-100000/brackets.zip)
[[ $(unzip -p build/problem-100000/brackets.zip data/secret/33.in | wc -c) == 100001 ]] ||
    fail "case 33 of the package at 100000 characters is not 100000 characters long"
statement=$(unzip -p build/problem-100000/brackets.zip problem_statement/problem.en.tex)
# shellcheck disable=SC2016 # the statement's TeX, dollars and all
grep -q -F 'and $100\,000$' <<<"$statement" ||
    fail "the statement of the package at 100000 characters does not say so"
! grep -q '^submissions/time_limit_exceeded/' <<<"$listing" ||
    fail "the package at 100000 characters has a time_limit_exceeded submission"
(
    cd "$scratch"
    run_block own-cases
    { unzip -Z1 /usr/share/bracket-cases/brackets.zip; printf 'data/secret/%s\n' own1.in own1.ans own2.in own2.ans; } |
        sort >expected.txt
    diff expected.txt <(unzip -Z1 mybrackets.zip | sort) ||
        fail "mybrackets.zip is not the package with own1 and own2 added"
    [[ $(unzip -p mybrackets.zip data/secret/own1.ans) == O && $(unzip -p mybrackets.zip data/secret/own2.ans) == X ]] ||
        fail "the own cases' answers are not O and X"
    package_uuid=$(unzip -p /usr/share/bracket-cases/brackets.zip problem.yaml | sed -n 's/^uuid: //p')
    own_uuid=$(unzip -p mybrackets.zip problem.yaml | sed -n 's/^uuid: //p')
    [[ $own_uuid =~ ^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$ && $own_uuid != "$package_uuid" ]] ||
        fail "mybrackets.zip has the UUID $own_uuid, not one of its own"
    # A case that the statement does not allow is refused with the validator's
    # reason, and nothing is zipped.
    mkdir refused && cd refused
    invalid=${text//"'{[()(]}[]'"/"'( )'"}
    [[ $invalid == *"'( )'"* ]] || fail "the own cases' block no longer writes own2.in as the check expects"
    status=0
    bash -euo pipefail -c "$invalid" >output.txt 2>errors.txt || status=$?
    ((status != 0)) || fail "the own cases' block ends well with an invalid case"
    grep -q 'data/secret/own2.in: refused' output.txt || fail "the invalid case is not named: $(cat output.txt)"
    [[ -s errors.txt ]] || fail "the validator gave no reason for refusing '( )'"
    [[ ! -e mybrackets.zip ]] || fail "a package with an invalid case was zipped"
    echo "'( )' refused: $(cat errors.txt)"
)

section "the cases by hand, with the .deb's cases"
linux=$scratch/linux
mkdir "$linux"
(
    cd "$linux"
    run_block write-cases
    cd mycases
    [[ $(ls -A) == judge ]] || fail "the run left files in the problem's folder: $(ls -A)"
    (($(count_entries judge) == 20)) || fail "judge holds $(count_entries judge) files, not the ten"
    cmp judge/6.in <(printf '[[{}]](){}\n') && cmp judge/6.ans <(printf 'O\n')
    run_block add-cases
    # The blocks after it use the folder it names, as the user's shell keeps it.
    eval "$(grep '^cases=' <<<"$text")"
    export cases
    for file in "$root"/cases/extra-cases/*.in "$root"/cases/extra-cases/*.ans "$root"/cases/largest-cases/*.ans; do
        cmp "$file" "judge/$(basename "$file")"
    done
    (($(count_entries judge) == judge_files)) ||
        fail "judge holds $(count_entries judge) files, not $judge_files"

    block check-loop
    for name in right equal_counts; do
        ln -sf "$solutions/$name" solution
        wrong=$(caught_by "$name")
        expect_output "the check loop, $name" "$(expected_check "$wrong" "wrong answer" judge/)" \
            "$(run_text | sort)"
    done
    ln -sf "$solutions/removes_pairs" solution
    expect_output "the check loop, removes_pairs" "$(expected_check 33 "time limit exceeded" judge/)" \
        "$(run_text | sort)"
    ln -sf "$solutions/recursive" solution
    expect_output "the check loop, recursive on an 8 MB stack" "$(expected_check "33 34" "run-time error" judge/)" \
        "$( (ulimit -s 8192 && run_text) | sort)"
    ln -sf "$solutions/crashes" solution
    expect_output "the check loop, a crash" "$(expected_check "$(case_numbers judge | xargs)" "run-time error" judge/)" \
        "$(run_text | sort)"
    # As the judges compare with case_sensitive: o is wrong, white space is not.
    ln -sf "$solutions/lower_case" solution
    expect_output "the check loop, o for O" "$(expected_check "$(case_numbers judge | xargs)" "wrong answer" judge/)" \
        "$(run_text | sort)"
    # shellcheck disable=SC2016 # the $(...) is the wrapper's own
    printf '#!/bin/sh\nprintf "  %%s \\n\\n" "$(%q)"\n' "$solutions/right" >"$solutions/spaced"
    chmod +x "$solutions/spaced"
    ln -sf "$solutions/spaced" solution
    expect_output "the check loop, the right answers spaced out" "$(expected_check "" "wrong answer" judge/)" \
        "$(run_text | sort)"
    rm solution

    run_block zip-judge
    expect_zip_of_judge "the zip"
    # Run again with a case gone, the archive has no trace of it.
    mv judge/17.in judge/17.ans "$scratch"
    run_block zip-judge
    expect_zip_of_judge "the zip without 17"
    mv "$scratch/17.in" "$scratch/17.ans" judge/
    cp -r judge "$scratch/linux-judge"

    mkdir other && cp -r judge other/
    (cd other && run_block add-empty-case)
    cmp other/judge/32.in <(printf '\n') && cmp other/judge/32.ans <(printf 'O\n')
    block largest-at-another-length
    (cd other && run_text)
    [[ $(wc -c <other/judge/33.in) == 100001 && $(wc -c <other/judge/34.in) == 100001 ]] ||
        fail "largest-cases.cmake did not make cases 33 and 34 at 100000 characters"
    [[ $(tr -d '\n' <other/judge/33.in | tail -c 3) == '}])' ]] || fail "33.in does not end its nest"
    (cd other && run_block answer-words)
    for n in $(case_numbers judge); do
        expected=$(sed 's/^O$/YES/; s/^X$/NO/' "judge/$n.ans")
        [[ $(cat "other/judge/$n.ans") == "$expected" && $expected =~ ^(YES|NO)$ ]] ||
            fail "answer-words made $n.ans $(cat "other/judge/$n.ans")"
    done
    (cd other && run_block out-names)
    [[ -z $(find other/judge -name '*.ans') && -f other/judge/11.out ]] || fail "out-names left an .ans"
)

section "installing, as the README's table says"
block setter-path
deb_install=$(tail -n 1 <<<"$text")
block installing
table=$text
# The code in column COLUMN of the table's row that starts with WHAT.
code_in() { grep -F "| $1" <<<"$table" | cut -d '|' -f "$2" | grep -o "\`[^\`]*\`" | tr -d "\`"; }
[[ $(code_in "the \`.deb\`" 3 | head -n 1) == "$deb_install" ]] ||
    fail "the table installs the .deb with another command than the setter's path"
[[ $(code_in 'the Windows zip' 3 | tail -n 1) == "build/windows-package/$(basename "$zip")" ]] ||
    fail "the table names another Windows zip than $(basename "$zip")"
home=$scratch/home
mkdir "$home"
(
    export HOME=$home
    install=$(code_in 'from source' 3)
    bash -euo pipefail -c "$install"
    PATH=$home/.local/bin:$PATH
    [[ $(command -v bracket-cases) == "$home/.local/bin/bracket-cases" ]] || fail "the source install has no program"
    for file in share/man/man1/bracket-cases.1.gz share/doc/bracket-cases/extra-cases/11.desc \
        share/doc/bracket-cases/largest-cases/33.in share/bracket-cases/brackets.zip; do
        [[ -f $home/.local/$file ]] || fail "the source install has no ~/.local/$file"
    done
    bash -euo pipefail -c "$(code_in 'from source' 5)"
    left=$(cd "$home" && find . -mindepth 1 | sort)
    expect_output "what the uninstall leaves" "$(printf '%s\n' ./.local ./.local/bin ./.local/share \
        ./.local/share/doc ./.local/share/man ./.local/share/man/man1)" "$left"
)

section "Windows under Wine: the cases by hand, check-cases.exe and the zip"
windows=$scratch/windows
mkdir "$windows"
(
    cd "$windows"
    block windows-write-cases
    expect_output "writing the cases" "" "$(run_cmd_text)"
    cd mycases
    [[ $(ls -A) == judge ]] || fail "the run left files in the problem's folder: $(ls -A)"
    block windows-add-cases
    expect_output "adding the cases" "" "$(run_cmd_text)"
    (($(count_entries judge) == judge_files)) ||
        fail "judge holds $(count_entries judge) files, not $judge_files"

    block windows-check
    for name in right equal_counts removes_pairs crashes recursive lower_case; do
        cp "$solutions/$name.exe" ../solution.exe
        case $name in
            removes_pairs) expected=$(expected_check 33 "time limit exceeded" "judge\\") ;;
            crashes) expected=$(expected_check "$(case_numbers judge | xargs)" "run-time error" "judge\\") ;;
            lower_case) expected=$(expected_check "$(case_numbers judge | xargs)" "wrong answer" "judge\\") ;;
            # Under Wine, as doc/windows.md says, a stack overflow ends with status 0.
            recursive) expected=$(expected_check "33 34" "wrong answer" "judge\\") ;;
            *) expected=$(expected_check "$(caught_by "$name")" "wrong answer" "judge\\") ;;
        esac
        # Straight after it, in the same session, Wine's wmic lists every
        # process (into a file, in UTF-16; its filters find nothing under
        # Wine). A run left behind would hold the session's output open until
        # it ended on its own, so that the check after the session sees it
        # gone.
        expect_output "check-cases.exe, $name" "$expected" \
            "$(run_cmd_text 'wmic process get name,processid > ..\processes.txt 2>nul' | sort)"
        processes=$(iconv -f UTF-16 -t UTF-8 ../processes.txt | tr -d '\r')
        rm ../processes.txt
        grep -q '^cmd\.exe ' <<<"$processes" || fail "wmic listed no processes: $processes"
        ! grep -q '^solution\.exe ' <<<"$processes" ||
            fail "check-cases.exe returned with $name still running:"$'\n'"$processes"
        # A run past the limit is ended, not left running; one that has ended
        # may take a moment to go.
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            [[ -n $(running_solutions) ]] || break
            sleep 0.5
        done
        [[ -z $(running_solutions) ]] || fail "check-cases.exe left $name running"
    done
    [[ $(ls -A) == judge ]] || fail "check-cases.exe left files behind: $(ls -A)"

    # The conversion makes the judge folder the Linux one, byte for byte.
    run_block convert-line-ends
    diff -r "$scratch/linux-judge" judge || fail "the converted judge folder differs from Linux's"

    # Wine has no tar: the same command runs with bsdtar, Windows' tar.
    block windows-zip
    [[ $text == tar\ * ]] || fail "the Windows zip step does not start with tar"
    for round in first second; do
        bash -euo pipefail -c "bsdtar ${text#tar }"
        expect_zip_of_judge "the $round tar zip"
        # The second round, with a case gone, must leave no trace of it.
        [[ ! -e judge/17.in ]] || mv judge/17.in judge/17.ans ..
    done
)

section "the manual page shows the README's commands and every case's description"
page=$(MANWIDTH=200 man bracket-cases | sed 's/^ *//')
for name in write-cases add-cases check-loop zip-judge; do
    block "$name"
    while IFS= read -r line; do
        read -r trimmed <<<"$line"
        grep -qxF -- "$trimmed" <<<"$page" || fail "the manual page lacks this line of the README's $name: $line"
    done <<<"$text"
done
# In one long line, where no word is hyphenated.
flowing=$(MANWIDTH=20000 man bracket-cases | tr -s ' \n' ' ')
for description in cases/*/*.desc; do
    grep -qF -- "$(tr -d '`' <"$description" | tr -s ' \n' ' ')" <<<"$flowing" ||
        fail "the manual page lacks $description"
done

section "the uninstall that the README's table gives"
bash -euo pipefail -c "$(code_in "the \`.deb\`" 5)"
installed=false
[[ ! -e /usr/bin/bracket-cases && ! -e /usr/share/bracket-cases ]] || fail "dpkg -r left files behind"

section "every checked block of the documents has run"
diff <(grep -h -o '<!-- checked: [^ ]* -->' "${documents[@]}" | sed 's/<!-- checked: \(.*\) -->/\1/' | sort -u) \
    <(sort -u "$ran") || fail "the documents' checked blocks and the ones run here differ"
section "every checked command of the documents does what it says"
