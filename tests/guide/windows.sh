#!/usr/bin/env bash
# doc/windows.md's commands under Wine: the Windows zip, GUIDE_ZIP, unpacked
# into C:\Tools as the page has it, the cases by hand in cmd,
# check-cases.exe on the C solutions, which must leave nothing of a run
# running, the line ends' conversion and the judge's zip, and the CMake
# scripts, which CMake runs here on Linux, Wine having none. Needs Wine's
# prefix ready, GUIDE_BUILD for what the C solutions' headers say, and a
# judge folder of the Linux road's to compare with.
# Usage: windows.sh [--check-only] SOLUTION...
#   check-cases.exe runs on each SOLUTION named (of right, equal_counts,
#   removes_pairs, crashes, recursive and lower_case), a few seconds a case
#   under Wine, so a test takes some of them; --check-only leaves out the
#   rest of the page.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
check_only=false
if [[ ${1:-} == --check-only ]]; then
    check_only=true
    shift
fi
(($# > 0)) || fail "no solution named to check"
checked=("$@")
[[ -f ${GUIDE_ZIP:-} && -d ${GUIDE_BUILD:-} ]] || fail "GUIDE_ZIP names no zip, or GUIDE_BUILD no build folder"
tools=$(winepath --unix 'C:\Tools')
[[ ! -e $tools ]] || fail "$tools is there already"
trap 'rm -rf "$scratch" "$tools"' EXIT
mkdir "$tools"
(cd "$tools" && cmake -E tar xf "$GUIDE_ZIP")
[[ -n $(ls -A "$tools") ]] || fail "nothing extracted from $GUIDE_ZIP"

# A cmd block's paths, for CMake on Linux: C:\Tools as the folder it is, and
# the page's variable as cmd would expand it.
linux_paths() {
    local folder
    folder=$(sed -n 's/^set tools=//p' <<<"$text")
    folder=$(winepath --unix "$folder")
    sed '/^set tools=/d' <<<"$text" | sed "s|%tools%|$folder|g; s|\\\\|/|g"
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

build_solutions right
mkdir -p "$scratch/solutions"
for name in "${checked[@]}"; do
    case $name in
        right | equal_counts | removes_pairs | recursive)
            build_windows_solutions "$name"
            continue
            ;;
        crashes) printf 'int main(void) { return *(volatile int*)0; }\n' >"$scratch/$name.c" ;;
        lower_case) printf '#include <stdio.h>\nint main(void) { return puts("o") < 0; }\n' >"$scratch/$name.c" ;;
        *) fail "no solution '$name' to check" ;;
    esac
    x86_64-w64-mingw32-gcc-posix -O2 -static -o "$scratch/solutions/$name.exe" "$scratch/$name.c"
done
judge_files=$((2 * $(awk -F '|' '$3 == "both"' "$GUIDE_BUILD/case-list.txt" | wc -l)))

cd "$scratch"
block windows-write-cases
expect_output "writing the cases" "" "$(run_cmd_text)"
cd mycases
[[ $(ls -A) == judge ]] || fail "the run left files in the problem's folder: $(ls -A)"
block windows-add-cases
expect_output "adding the cases" "" "$(run_cmd_text)"
(($(count_entries judge) == judge_files)) || fail "judge holds $(count_entries judge) files, not $judge_files"

block windows-check
for name in "${checked[@]}"; do
    cp "$scratch/solutions/$name.exe" ../solution.exe
    case $name in
        removes_pairs) expected=$(expected_check "$(header_line removes_pairs "Too slow on")" "time limit exceeded" "judge\\") ;;
        crashes) expected=$(expected_check "$(case_numbers judge | xargs)" "run-time error" "judge\\") ;;
        lower_case) expected=$(expected_check "$(case_numbers judge | xargs)" "wrong answer" "judge\\") ;;
        # Under Wine, as doc/windows.md says, a stack overflow ends with status 0
        # and no output.
        recursive) expected=$(expected_check "$(header_line recursive "Too deep for")" "no output" "judge\\") ;;
        *) expected=$(expected_check "$(caught_by "$name")" "wrong answer" "judge\\") ;;
    esac
    # Straight after it, in the same session, Wine's wmic lists every
    # process (into a file, in UTF-16; its filters find nothing under Wine).
    expect_output "check-cases.exe, $name" "$expected" \
        "$(run_cmd_text 'wmic process get name,processid > ..\processes.txt 2>nul' | without_times)"
    processes=$(iconv -f UTF-16 -t UTF-8 ../processes.txt | tr -d '\r')
    rm ../processes.txt
    grep -q '^cmd\.exe ' <<<"$processes" || fail "wmic listed no processes: $processes"
    ! grep -q '^solution\.exe ' <<<"$processes" ||
        fail "check-cases.exe returned with $name still running:"$'\n'"$processes"
    # One that has ended may take a moment to go.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [[ -n $(running_solutions) ]] || break
        sleep 0.5
    done
    [[ -z $(running_solutions) ]] || fail "check-cases.exe left $name running"
done
[[ $(ls -A) == judge ]] || fail "check-cases.exe left files behind: $(ls -A)"
if $check_only; then
    echo "doc/windows.md's check-cases.exe on ${checked[*]}, under Wine"
    exit 0
fi

# The conversion makes the judge folder the Linux road's, byte for byte.
run_block convert-line-ends
for n in $(case_numbers judge); do
    [[ $n -le 10 ]] || continue
    ! grep -q $'\r' "judge/$n.in" || fail "judge/$n.in keeps a carriage return"
done
for file in "$GUIDE_BUILD"/all-cases/{extra-cases,largest-cases}/*.{in,ans}; do
    cmp "$file" "judge/$(basename "$file")" || fail "judge/$(basename "$file") is not the build's"
done

# Wine has no tar: the same command runs with bsdtar, Windows' tar.
block windows-zip
[[ $text == tar\ * ]] || fail "the Windows zip step does not start with tar"
for round in first second; do
    bash -euo pipefail -c "bsdtar ${text#tar }"
    diff <(unzip -Z1 tests.zip | sort) <(cd judge && find . -type f -printf '%f\n' | sort) ||
        fail "the $round tar zip is not judge's files at its top"
    [[ ! -e judge/17.in ]] || mv judge/17.in judge/17.ans ..
done

# The CMake scripts, with their paths as cmd gives them to CMake.
block windows-largest-cases
mkdir other
cp -r judge other/
(cd other && bash -euo pipefail -c "$(linux_paths)")
for input in "$GUIDE_BUILD"/all-cases/largest-cases/*.in; do
    [[ $(wc -c <"other/judge/${input##*/}") == 100001 ]] ||
        fail "largest-cases.cmake did not make ${input##*/} at 100000 characters"
done
block windows-own-cases
mkdir own
printf '{[()()]}[]\r\n' >own/own1.in
(bash -euo pipefail -c "$(linux_paths)") >/dev/null
cmp <(unzip -p mybrackets.zip data/secret/own1.in) <(printf '{[()()]}[]\n') ||
    fail "own-cases.cmake did not add own1.in with a line feed alone"
[[ $(unzip -p mybrackets.zip data/secret/own1.ans) == O ]] || fail "own-cases.cmake did not answer own1 O"
echo "doc/windows.md's commands, under Wine"
