#!/usr/bin/env bash
# Runs the commands that the README shows in blocks marked
# <!-- checked: NAME -->, as a user would run them, and checks what they do:
# the shell commands in bash, the cmd commands under Wine's cmd.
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

fail() {
    echo "check_guide: $*" >&2
    exit 1
}

# The lines of the README's block marked NAME.
block() {
    local text
    text=$(awk -v marker="<!-- checked: $1 -->" '
        $0 == marker { marked = 1; next }
        marked && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }
    ' "$readme")
    [[ -n $text ]] || fail "no block marked '$1' in README.md"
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

# How many entries FOLDER holds, hidden ones too.
count_entries() { find "$1" -mindepth 1 -maxdepth 1 | wc -l; }

expect_output() {
    local what=$1 expected=$2 actual=$3
    [[ $actual == "$expected" ]] || fail "$what printed:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

# What the check loops print for a solution that answers every case right,
# and for one that answers O to everything.
all_ok=$(for n in $(seq 10); do echo "case $n: ok"; done)
always_o=$(for n in $(seq 10); do
    if ((n <= 5)); then echo "case $n: wrong answer"; else echo "case $n: ok"; fi
done)

# A right solution: reads one line and prints O or X, as a contestant's would.
cat >"$scratch/solution.cpp" <<'EOF'
#include <iostream>
#include <string>
int main()
{
    std::string line, open;
    std::getline(std::cin, line);
    for (char c : line) {
        if (c == '(' || c == '[' || c == '{') {
            open += c;
        } else {
            const char opener = c == ')' ? '(' : c == ']' ? '[' : c == '}' ? '{' : 0;
            if (opener == 0 || open.empty() || open.back() != opener) {
                std::cout << "X\n";
                return 0;
            }
            open.pop_back();
        }
    }
    std::cout << (open.empty() ? "O" : "X") << '\n';
}
EOF
printf '#include <cstdio>\nint main() { std::puts("O"); }\n' >"$scratch/always_o.cpp"

echo "-- Linux: the check loop, the copy loop, the hand-written cases and the zip"
linux=$scratch/linux
mkdir -p "$linux/tests"
g++ -O2 -o "$linux/right" "$scratch/solution.cpp"
g++ -O2 -o "$linux/always-o" "$scratch/always_o.cpp"
(
    cd "$linux/tests"
    bracket-cases
    ln -sf "$linux/right" ../solution
    expect_output "the check loop, right solution" "$all_ok" "$(run_block check-loop)"
    ln -sf "$linux/always-o" ../solution
    expect_output "the check loop, wrong solution" "$always_o" "$(run_block check-loop)"

    run_block copy-loop
    for n in $(seq 10); do
        cmp ".$n.in" "judge/$n.in" && cmp ".$n.out" "judge/$n.ans"
    done
    run_block add-extra-cases
    for file in "$root"/doc/extra-cases/*; do
        cmp "$file" "judge/$(basename "$file")"
    done
    (($(count_entries judge) == 30)) || fail "judge holds $(count_entries judge) files, not 30"

    ln -sf "$linux/right" ../solution
    for n in $(seq 15); do
        [[ $(../solution <"judge/$n.in") == "$(cat "judge/$n.ans")" ]] ||
            fail "the right solution fails judge/$n.in"
    done

    run_block zip-judge
    diff <(unzip -Z1 tests.zip | sort) <(cd judge && find . -type f | sed 's|^\./||' | sort) ||
        fail "tests.zip is not judge's files at its top"
)

echo "-- Linux: installing from source for one user, and uninstalling"
home=$scratch/home
mkdir "$home"
(
    export HOME=$home
    block install-from-source >"$scratch/install.sh"
    echo 'command -v bracket-cases' >>"$scratch/install.sh"
    found=$(bash -euo pipefail "$scratch/install.sh" | tail -n 1)
    [[ $found == "$home/.local/bin/bracket-cases" ]] || fail "after the install, bracket-cases is $found"
    cd "$scratch"
    run_block uninstall-from-source
    left=$(cd "$home" && find . -mindepth 1 | sort)
    expect_output "what the uninstall leaves" "$(printf '%s\n' ./.local ./.local/bin ./.local/share \
        ./.local/share/doc ./.local/share/man ./.local/share/man/man1)" "$left"
)

echo "-- Windows under Wine: running, the check loop and the copy loop in cmd"
windows=$scratch/windows
mkdir -p "$windows/tests"
x86_64-w64-mingw32-g++-posix -O2 -static -o "$windows/solution.exe" "$scratch/solution.cpp"
x86_64-w64-mingw32-g++-posix -O2 -static -o "$windows/always-o.exe" "$scratch/always_o.cpp"
(
    cd "$windows/tests"
    expect_output "running the .exe" "" "$(run_cmd_block windows-run)"
    (($(count_entries .) == 20)) || fail "the .exe wrote $(count_entries .) files, not 20"
    expect_output "the cmd check loop, right solution" "$all_ok" "$(run_cmd_block windows-check-loop)"
    mv ../solution.exe ../right.exe && cp ../always-o.exe ../solution.exe
    expect_output "the cmd check loop, wrong solution" "$always_o" "$(run_cmd_block windows-check-loop)"
    mv ../right.exe ../solution.exe
    [[ ! -e answer.txt ]] || fail "the cmd check loop left answer.txt"

    expect_output "the cmd copy loop" "" "$(run_cmd_block windows-copy-loop)"
    (($(count_entries judge) == 30)) || fail "judge holds $(count_entries judge) files, not 30"

    # Windows' line ends break the shell's check loop, as the README says,
    ln -sf "$linux/right" ../solution
    expect_output "the check loop on Windows' files" \
        "$(for n in $(seq 10); do echo "case $n: wrong answer"; done)" "$(run_block check-loop)"
    # and the conversion makes the judge folder the Linux one, byte for byte.
    run_block convert-line-ends
    diff -r "$linux/tests/judge" judge || fail "the converted judge folder differs from Linux's"
)
echo "-- the manual page shows the same commands"
page=$(MANWIDTH=200 man bracket-cases 2>/dev/null | sed 's/^ *//')
for name in check-loop copy-loop add-extra-cases zip-judge; do
    while IFS= read -r line; do
        read -r trimmed <<<"$line"
        grep -qxF -- "$trimmed" <<<"$page" ||
            fail "the manual page lacks this line of the README's $name: $line"
    done < <(block "$name")
done
echo "-- every checked command of the README does what it says"
