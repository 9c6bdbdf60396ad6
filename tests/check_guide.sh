#!/usr/bin/env bash
# Runs the commands that the README shows in blocks marked
# <!-- checked: NAME -->, as a user would run them, and checks what they do:
# the shell commands in bash, the cmd commands under Wine's cmd. It also runs
# the plain C solutions of tests/solutions over the judge folder that the
# README's path leaves, so that what the README says each case catches is
# checked against C code as contestants write it. It fails where the README
# has a marked block that it does not run, or runs one the README lacks.
# Usage: tests/check_guide.sh ZIP
#   bracket-cases must be installed from the .deb, build/run must hold the
#   quick start's build, and Wine's prefix must be ready. ZIP is unpacked
#   into C:\Tools, where the README puts it. All it makes is removed at the
#   end: a fresh folder in the temp folder, and C:\Tools.
set -euo pipefail
zip=$(realpath "$1")
cd "$(dirname "$0")/.."
root=$PWD
readme=$root/README.md

scratch=$(mktemp -d)
tools=$(winepath --unix 'C:\Tools')
[[ ! -e $tools ]] || { echo "check_guide: $tools is there already" >&2; exit 1; }
trap 'rm -rf "$scratch" "$tools"' EXIT
mkdir "$tools"
(cd "$tools" && cmake -E tar xf "$zip")
ran=$scratch/ran-blocks
touch "$ran"

fail() {
    echo "check_guide: $*" >&2
    exit 1
}

# The lines of the README's block marked NAME, without the indentation of a
# block inside a list.
block() {
    local text
    text=$(awk -v marker="<!-- checked: $1 -->" '
        { line = $0; sub(/^ +/, "", line) }
        line == marker { marked = 1; next }
        marked && line ~ /^```/ {
            if (inside) exit
            inside = 1; indent = length($0) - length(line); next
        }
        inside { print substr($0, indent + 1) }
    ' "$readme")
    [[ -n $text ]] || fail "no block marked '$1' in README.md"
    echo "$1" >>"$ran"
    printf '%s\n' "$text"
}

# Runs the block NAME in bash, in the current folder.
run_block() { bash -euo pipefail -c "$(block "$1")"; }

# Types each line of the cmd block NAME at a prompt of Wine's cmd of its own
# (Wine's cmd runs only the first line that it reads from a pipe), in the
# current folder, and prints what they printed: without cmd's banner and
# prompts, and with its line ends made \n.
run_cmd_block() {
    local line
    while IFS= read -r line; do
        printf '%s\r\n' "$line" | wine cmd | tr -d '\r' | tail -n +3 |
            sed -E 's/^([A-Z]:\\[^>]*>)+//; /^$/d'
    done < <(block "$1")
}

expect_output() {
    local what=$1 expected=$2 actual=$3
    [[ $actual == "$expected" ]] || fail "$what printed:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

# How many entries FOLDER holds, hidden ones too.
count_entries() { find "$1" -mindepth 1 -maxdepth 1 | wc -l; }

# The case numbers in FOLDER, in order.
case_numbers() { find "$1" -name '*.in' -printf '%f\n' | sed 's/\.in$//' | sort -n; }

# Whether PROGRAM answers the case INPUT, an N.in beside its N.ans, right.
answers_right() {
    local answer
    answer=$(timeout 60 "$1" <"$2" 2>/dev/null) && [[ $answer == "$(cat "${2%.in}.ans")" ]]
}

# The numbers of the cases in FOLDER that PROGRAM answers wrong, or fails
# on, each followed by a space.
wrong_cases() {
    local n
    for n in $(case_numbers "$2"); do
        answers_right "$1" "$2/$n.in" || printf '%s ' "$n"
    done
}

# What the check loop prints for PROGRAM in the current folder, in the order
# of the loop's judge/*.in.
expected_check() {
    local input
    for input in judge/*.in; do
        if answers_right "$1" "$input"; then
            echo "$input: ok"
        else
            echo "$input: wrong answer"
        fi
    done
}

# Checks that tests.zip holds judge's files at its top, and nothing else.
expect_zip_of_judge() {
    diff <(unzip -Z1 tests.zip | sort) <(cd judge && find . -type f -printf '%f\n' | sort) ||
        fail "$1 is not judge's files at its top"
}

echo "-- the C solutions, built as a judge would, and with AddressSanitizer"
solutions=$scratch/solutions
mkdir "$solutions"
for source in tests/solutions/*.c; do
    name=$(basename "$source" .c)
    gcc -std=c99 -O2 -Wall -Wextra -Wpedantic -Werror -o "$solutions/$name" "$source"
    gcc -std=c99 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all \
        -o "$solutions/$name-checked" "$source"
done
x86_64-w64-mingw32-gcc-posix -std=c99 -O2 -static -o "$scratch/solution.exe" tests/solutions/right.c
x86_64-w64-mingw32-gcc-posix -std=c99 -O2 -static -o "$scratch/equal-counts.exe" tests/solutions/equal_counts.c

echo "-- Linux: from install to a judge"
home=$scratch/home
linux=$scratch/linux
mkdir -p "$home" "$linux"
(
    export HOME=$home
    block install-from-source >"$scratch/install.sh"
    echo 'command -v bracket-cases' >>"$scratch/install.sh"
    found=$(bash -euo pipefail "$scratch/install.sh" | tail -n 1)
    [[ $found == "$home/.local/bin/bracket-cases" ]] || fail "after the install, bracket-cases is $found"
    export PATH=$home/.local/bin:$PATH

    cd "$linux"
    run_block write-cases
    cd my-problem
    (($(count_entries .) == 20)) || fail "the run wrote $(count_entries .) files, not 20"
    run_block copy-loop
    for n in $(seq 10); do
        cmp ".$n.in" "judge/$n.in" && cmp ".$n.out" "judge/$n.ans"
    done
    run_block add-extra-cases
    for file in "$root"/doc/extra-cases/*; do
        cmp "$file" "judge/$(basename "$file")"
    done
    (($(count_entries judge) == 34)) || fail "judge holds $(count_entries judge) files, not 34"

    for name in right equal_counts; do
        ln -sf "$solutions/$name" solution
        expect_output "the check loop, $name" "$(expected_check ./solution)" "$(run_block check-loop)"
    done
    [[ $(run_block check-loop | grep -c 'wrong answer') == 2 && $(wrong_cases ./solution judge) == "11 14 " ]] ||
        fail "the check loop does not catch a solution that only counts each kind in 11 and 14"
    rm solution

    run_block zip-judge
    expect_zip_of_judge "the zip"
    # Run again with a case gone, the archive has no trace of it.
    mv judge/17.in judge/17.ans "$scratch"
    run_block zip-judge
    expect_zip_of_judge "the zip without 17"
    mv "$scratch/17.in" "$scratch/17.ans" judge/

    mkdir words && cp -r judge words/
    (cd words && run_block answer-words)
    for n in $(case_numbers judge); do
        expected=$(sed 's/^O$/YES/; s/^X$/NO/' "judge/$n.ans")
        [[ $(cat "words/judge/$n.ans") == "$expected" && $expected =~ ^(YES|NO)$ ]] ||
            fail "answer-words made $n.ans $(cat "words/judge/$n.ans")"
    done

    mkdir layouts && cp -r judge layouts/
    (cd layouts && run_block sample-and-secret)
    diff <(cd layouts/data/sample && find . -type f | sort) <(printf './%s\n' 1.ans 1.in 6.ans 6.in)
    (($(count_entries layouts/data/secret) == 30)) || fail "data/secret does not hold the other 15 cases"
    (cd layouts && run_block out-names)
    for n in $(case_numbers judge); do
        cmp "judge/$n.ans" "layouts/judge/$n.out"
    done
    [[ -z $(find layouts/judge -name '*.ans') ]] || fail "out-names left an .ans"

    run_block empty-case
    [[ $(cat judge/18.in) == "" && $(wc -c <judge/18.in) == 1 && $(cat judge/18.ans) == O ]] ||
        fail "the empty case is not 18.in, one line feed, answered O"
    run_block largest-case
    big=$(cat judge/19.in)
    [[ ${#big} == 100000 && ${big:0:6} == '([{([{' && ${big: -6} == '}])}])' ]] ||
        fail "the largest case is not 100000 characters nested 50000 deep"
    [[ $(wc -l <judge/19.in) == 1 && $(cat judge/19.ans) == O ]] || fail "19.in is not one line answered O"

    # What each C solution's comment says the cases do to it: "Caught by" in
    # a plain build, "Exercised by" under AddressSanitizer, for a mistake
    # that reads or writes outside an array.
    for source in "$root"/tests/solutions/*.c; do
        name=$(basename "$source" .c)
        claim=$(sed -n 's/.*\(Caught\|Exercised\) by: \([0-9 ]*\).*/\1 \2/p' "$source")
        [[ -n $claim ]] || fail "$source names no cases that catch it"
        expected="$(echo "${claim#* }" | xargs) "
        expected=${expected# }
        if [[ $claim == Caught* ]]; then
            actual=$(wrong_cases "$solutions/$name" judge)
        else
            actual=$(wrong_cases "$solutions/$name-checked" judge)
            echo "$name: a plain build gets wrong: $(wrong_cases "$solutions/$name" judge)"
        fi
        [[ $actual == "$expected" ]] ||
            fail "$name: $claim, but the cases that do are: ${actual:-none}"
    done
    echo "the C solutions get wrong just the cases that their comments name"
    cp -r judge "$scratch/linux-judge"

    cd "$scratch"
    run_block uninstall-from-source
    left=$(cd "$home" && find . -mindepth 1 | sort)
    expect_output "what the uninstall leaves" "$(printf '%s\n' ./.local ./.local/bin ./.local/share \
        ./.local/share/doc ./.local/share/man ./.local/share/man/man1)" "$left"
)

echo "-- Windows under Wine: running, the copy loop, the check loop and the zip"
windows=$scratch/windows
mkdir -p "$windows/tests"
(
    cd "$windows/tests"
    cp "$scratch/solution.exe" ../solution.exe
    expect_output "running the .exe" "" "$(run_cmd_block windows-run)"
    (($(count_entries .) == 20)) || fail "the .exe wrote $(count_entries .) files, not 20"
    expect_output "the cmd copy loop" "" "$(run_cmd_block windows-copy-loop)"
    (($(count_entries judge) == 34)) || fail "judge holds $(count_entries judge) files, not 34"

    # What the cmd check loop prints where the cases numbered WRONG are
    # answered wrong, sorted: cmd's for lists the files in its own order.
    cmd_check() {
        local n
        for n in $(case_numbers judge); do
            if [[ " $1 " == *" $n "* ]]; then
                echo "judge\\$n.in: wrong answer"
            else
                echo "judge\\$n.in: ok"
            fi
        done | sort
    }
    expect_output "the cmd check loop, right solution" "$(cmd_check "")" \
        "$(run_cmd_block windows-check-loop | sort)"
    cp "$scratch/equal-counts.exe" ../solution.exe
    expect_output "the cmd check loop, counting solution" "$(cmd_check "11 14")" \
        "$(run_cmd_block windows-check-loop | sort)"
    [[ ! -e answer.txt ]] || fail "the cmd check loop left answer.txt"

    # Windows' line ends break the shell's check loop, as the README says,
    ln -sf "$solutions/right" solution
    [[ $(run_block check-loop | grep -c 'wrong answer') == 10 ]] ||
        fail "the shell's check loop passes cases with Windows' line ends"
    rm solution
    # and the conversion makes the judge folder the Linux one, byte for byte.
    run_block convert-line-ends
    diff -r <(cd "$scratch/linux-judge" && for n in $(seq 17); do cat "$n.in" "$n.ans"; done) \
        <(cd judge && for n in $(seq 17); do cat "$n.in" "$n.ans"; done) ||
        fail "the converted judge folder differs from Linux's"

    # Wine has no tar: the same command runs with bsdtar, Windows' tar.
    zip_command=$(block windows-zip)
    [[ $zip_command == tar\ * ]] || fail "the Windows zip step does not start with tar"
    for round in first second; do
        bash -euo pipefail -c "bsdtar ${zip_command#tar }"
        expect_zip_of_judge "the $round tar zip"
        # The second round, with a case gone, must leave no trace of it.
        [[ ! -e judge/17.in ]] || mv judge/17.in judge/17.ans ..
    done
)

echo "-- the manual page shows the same commands"
page=$(MANWIDTH=200 man bracket-cases 2>/dev/null | sed 's/^ *//')
for name in write-cases copy-loop check-loop zip-judge; do
    while IFS= read -r line; do
        read -r trimmed <<<"$line"
        grep -qxF -- "$trimmed" <<<"$page" ||
            fail "the manual page lacks this line of the README's $name: $line"
    done < <(block "$name")
done

echo "-- every checked block of the README has run"
diff <(grep -o '<!-- checked: [^ ]* -->' "$readme" | sed 's/<!-- checked: \(.*\) -->/\1/' | sort -u) \
    <(sort -u "$ran") || fail "the README's checked blocks and the ones run here differ"
echo "-- every checked command of the README does what it says"
