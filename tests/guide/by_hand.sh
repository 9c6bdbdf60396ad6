#!/usr/bin/env bash
# The README's cases by hand, with the installed .deb's program and cases:
# the judge folder they make, check-cases on the C solutions and on
# solutions that crash or answer in lower case, and the judge's zip. Needs
# the .deb installed, and GUIDE_BUILD, a build folder of the checkout, for
# what the C solutions' headers say and the cases the build writes.
# shellcheck source=tests/guide/lib.sh
source "$(dirname "$0")/lib.sh"
[[ -d ${GUIDE_BUILD:-} ]] || fail "GUIDE_BUILD names no build folder"

build_solutions right equal_counts removes_pairs recursive
printf 'int main(void) { return *(volatile int*)0; }\n' >"$scratch/crashes.c"
printf '#include <stdio.h>\nint main(void) { return puts("o") < 0; }\n' >"$scratch/lower_case.c"
gcc -O2 -o "$scratch/solutions/crashes" "$scratch/crashes.c"
gcc -O2 -o "$scratch/solutions/lower_case" "$scratch/lower_case.c"
# The right answers, spaced out: right, as the judges compare.
# shellcheck disable=SC2016 # the $(...) is the wrapper's own
printf '#!/bin/sh\nprintf "  %%s \\n\\n" "$(%q)"\n' "$scratch/solutions/right" >"$scratch/solutions/spaced"
chmod +x "$scratch/solutions/spaced"

# The files of the judge folder: an N.in and an N.ans for each case of
# both statements.
judge_files=$((2 * $(awk -F '|' '$3 == "both"' "$GUIDE_BUILD/case-list.txt" | wc -l)))
cd "$scratch"
run_block write-cases
cd myproblem
[[ $(ls -A) == judge ]] || fail "the run left files in the problem's folder: $(ls -A)"
(($(count_entries judge) == judge_files)) || fail "judge holds $(count_entries judge) files, not $judge_files"
cmp judge/6.in <(printf '[[{}]](){}\n') || fail "judge/6.in is not the sixth case of the run"
cmp judge/6.ans <(printf 'O\n') || fail "judge/6.ans is not O"
for file in "$GUIDE_BUILD"/all-cases/{extra-cases,largest-cases}/*.{in,ans}; do
    cmp "$file" "judge/$(basename "$file")" || fail "judge/$(basename "$file") is not the build's"
done

mkdir other
cp -r judge other/
(cd other && run_block add-empty-case)
for file in "$GUIDE_BUILD"/all-cases/empty-case/*.{in,ans}; do
    cmp "$file" "other/judge/$(basename "$file")" || fail "add-empty-case made $(basename "$file") otherwise than the build"
done
rm -r other

# check-cases on each solution: what it prints, and its status.
block check-cases
expect_check() {
    local name=$1 wrong=$2 verdict=$3 status=0 printed
    ln -sf "$scratch/solutions/$name" solution
    printed=$(run_text) || status=$?
    expect_output "check-cases, $name" "$(expected_check "$wrong" "$verdict" judge/)" \
        "$(without_times <<<"$printed")"
    (((status == 0) == (${#wrong} == 0))) || fail "check-cases, $name: exit status $status"
    rm solution
}
expect_check right "" ""
expect_check equal_counts "$(caught_by equal_counts)" "wrong answer"
expect_check removes_pairs "$(header_line removes_pairs "Too slow on")" "time limit exceeded"
# With the unlimited stack that judges give, whatever the shell's own soft
# limit; a hard one only a privileged user could raise again.
(ulimit -S -s 8192 && expect_check recursive "" "")
all=$(case_numbers judge | xargs)
expect_check crashes "$all" "run-time error"
# As the judges compare with case_sensitive: o is wrong, white space is not.
expect_check lower_case "$all" "wrong answer"
expect_check spaced "" ""
[[ $(ls -A) == judge ]] || fail "check-cases left files in the problem's folder: $(ls -A)"

# The zip for the judge holds judge's files at its top, and nothing else,
# also when it is made again with a case gone.
expect_zip_of_judge() {
    diff <(unzip -Z1 tests.zip | sort) <(cd judge && find . -type f -printf '%f\n' | sort) ||
        fail "$1 is not judge's files at its top"
}
run_block zip-judge
expect_zip_of_judge "the zip"
mv judge/17.in judge/17.ans "$scratch"
run_block zip-judge
expect_zip_of_judge "the zip made again without 17"
echo "the cases by hand, check-cases and the judge's zip, as the README says"
