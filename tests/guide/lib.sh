# shellcheck shell=bash
# What the checks of the documents' commands share, for the scripts here
# that source it, one for each part of the documents: the commands of a
# block marked <!-- checked: NAME --> in README.md or doc/windows.md, run as
# a user would run them, the shell's in bash and cmd's under Wine's cmd. Each
# script runs from the checkout's top, in a fresh folder of its own in the
# temp folder, removed at the end, and notes each block it ran in the file
# that GUIDE_RAN names, for the check that every block runs.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
root=$PWD
documents=("$root/README.md" "$root/doc/windows.md")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: "${GUIDE_RAN:=$scratch/ran}"
touch "$GUIDE_RAN"

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Sets $text to the block marked NAME: the lines of the code block after the
# marker, without the indentation of a block inside a list. It fails here
# and now where no document has one, so it is never called inside $(...),
# whose failure would pass unseen.
block() {
    echo "$1" >>"$GUIDE_RAN"
    text=$(awk -v marker="<!-- checked: $1 -->" '
        { line = $0; sub(/^ +/, "", line) }
        line == marker { marked = 1; next }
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
# made \n. (Wine's cmd reads only one line from a pipe, but every line from
# a file.)
run_cmd_text() {
    local typed=$text extra
    for extra in "$@"; do typed+=$'\n'$extra; done
    printf '%s\r\nexit\r\n' "${typed//$'\n'/$'\r\n'}" >"$scratch/typed.txt"
    wine cmd <"$scratch/typed.txt" 2>/dev/null | tr -d '\r' | tail -n +2 |
        sed -E 's/^([A-Z]:\\[^>]*>)+//; /^$/d'
}

expect_output() {
    local what=$1 expected=$2 actual=$3
    [[ $actual == "$expected" ]] || fail "$what printed:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
}

# How many entries FOLDER holds, hidden ones too.
count_entries() { find "$1" -mindepth 1 -maxdepth 1 | wc -l; }

# The case numbers in FOLDER, in order.
case_numbers() { find "$1" -name '*.in' -printf '%f\n' | sed 's/\.in$//' | sort -n; }

# The cases that the line LABEL of the header of the C solution NAME lists,
# as the build in GUIDE_BUILD read the headers.
header_line() {
    awk -F '\t' -v name="$1" -v label="$2" '$1 == name && $2 == label { print $3 }' \
        "$GUIDE_BUILD/solution-headers.txt"
}
# The cases that the C solution NAME gets wrong.
caught_by() { header_line "$1" "Caught by"; }

# The problem's name in the build in GUIDE_BUILD, as its facts give it (the
# quick start runs without a build of its own).
if [[ -n ${GUIDE_BUILD:-} ]]; then
    problem=$(awk '$1 == "problem_name" { print $2 }' "$GUIDE_BUILD/facts.txt")
    [[ -n $problem ]] || fail "no problem_name in $GUIDE_BUILD/facts.txt"
fi

# What check-cases printed, on standard input, without the processor times
# that end each case's line and the summary, which vary from run to run.
without_times() {
    sed -E 's/; the slowest, .*, [0-9]+\.[0-9]{2} s(\r?)$/\1/; s/, [0-9]+\.[0-9]{2} s(\r?)$/\1/'
}

# What check-cases prints where the cases in judge/ numbered in WRONG get
# VERDICT and the rest ok, cases named as PREFIX N.in, the summary last; in
# the order of the numbers.
expected_check() {
    local wrong=$1 verdict=$2 prefix=$3 n ok=0 all=0
    for n in $(case_numbers judge); do
        all=$((all + 1))
        if [[ " $wrong " == *" $n "* ]]; then
            echo "$prefix$n.in: $verdict"
        else
            echo "$prefix$n.in: ok"
            ok=$((ok + 1))
        fi
    done
    echo "$ok of $all ok"
}

# Builds the C solutions NAMES as a judge builds them, into
# $scratch/solutions: for Linux, and as NAME.exe for Windows.
build_solutions() {
    local name
    mkdir -p "$scratch/solutions"
    for name in "$@"; do
        gcc -O2 -I "$root/problem/solutions" -o "$scratch/solutions/$name" "$root/problem/solutions/$name.c"
    done
}
build_windows_solutions() {
    local name
    mkdir -p "$scratch/solutions"
    for name in "$@"; do
        x86_64-w64-mingw32-gcc-posix -O2 -static -I "$root/problem/solutions" \
            -o "$scratch/solutions/$name.exe" "$root/problem/solutions/$name.c"
    done
}
