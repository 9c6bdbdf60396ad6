# shellcheck shell=bash
# Runs a solution on one case as a judge does, for the test scripts that
# source this file: run_case STACK SECONDS PROGRAM INPUT runs PROGRAM with
# INPUT on standard input, a stack of STACK (ulimit -s), and at most SECONDS
# of time, and prints how it went: timeout, crash, wrong or right, where the
# right answer is INPUT's N.ans. Its standard output and standard error are
# left in $run_case_folder/output and $run_case_folder/errors.
run_case_folder=$(mktemp -d)
trap 'rm -rf "$run_case_folder"' EXIT

run_case() {
    local stack=$1 seconds=$2 program=$3 input=$4 status=0
    (ulimit -s "$stack" && exec timeout -k 1 "$seconds" "$program") <"$input" \
        >"$run_case_folder/output" 2>"$run_case_folder/errors" || status=$?
    if ((status == 124 || status == 137)); then
        echo timeout
    elif ((status != 0)); then
        echo crash
    else
        local output expected
        read_text output "$run_case_folder/output"
        read_text expected "${input%.in}.ans"
        if [[ $output == "$expected" ]]; then echo right; else echo wrong; fi
    fi
}

# Sets VARIABLE to the text of FILE without the line feeds that end it, read
# by bash itself: thousands of runs start no process for it.
read_text() {
    local text=""
    IFS= read -r -d '' text <"$2" || true
    printf -v "$1" '%s' "${text%"${text##*[!$'\n']}"}"
}

# Microseconds since some fixed time, for timing runs.
microseconds() { echo "${EPOCHREALTIME/./}"; }

# MICROSECONDS as seconds, for timeout.
as_seconds() { printf '%d.%06d\n' $(($1 / 1000000)) $(($1 % 1000000)); }
