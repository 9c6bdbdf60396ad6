# shellcheck shell=bash
# Runs a solution on one case as a judge does, for the test scripts that
# source this file: run_case STACK SECONDS PROGRAM INPUT runs PROGRAM with
# INPUT on standard input, a stack of STACK (ulimit -s), and at most SECONDS
# of processor time, as judges count it, and sets run_case_verdict to how it
# went: timeout, crash, wrong or right, where the right answer is INPUT's
# N.ans; run_case_cpu to the microseconds of processor time (user and
# system) it used, and run_case_took to those on the clock. Its standard
# output and standard error are left in $run_case_folder/output and
# $run_case_folder/errors.
#
# A run ends at SECONDS of processor time, which this measures, or on the
# clock at ten times that and five seconds more, for a program that waits
# rather than works; either is a timeout. The kernel ends a run that goes
# on past them (ulimit -t), with a SIGXCPU, which is a timeout too: under
# load, with many processes starting and ending, what the kernel counts
# runs ahead of what it reports afterwards, by a second in seven. A run
# that a signal ends otherwise, a SIGKILL from the kernel for memory among
# them, is a crash. An answer is compared byte for byte
# but for the line feeds that end it, NUL bytes and all.
#
# Thousands of runs go through it, under load too, so it starts no process
# beyond the run's own: the results come back in variables, not through
# $(...).
run_case_folder=$(mktemp -d)
trap 'rm -rf "$run_case_folder"' EXIT
# shellcheck disable=SC2034 # for the scripts that source this file
run_case_verdict="" run_case_took=0 run_case_cpu=0

run_case() {
    local stack=$1 seconds=$2 program=$3 input=$4 status=0 start=${EPOCHREALTIME/./} cpu_before
    local limit wall_limit
    as_microseconds "$seconds" limit
    wall_limit=$((limit * 10 + 5000000))
    children_cpu cpu_before
    # The kernel's limit in whole seconds, past the measured one: a SIGXCPU
    # there, and a SIGKILL a second later for a program that ignores it;
    # no core file. The brace group takes bash's own word on a run that a
    # signal ended.
    {
        (ulimit -c 0 -s "$stack" && ulimit -S -t $((limit / 1000000 + 1)) &&
            ulimit -H -t $((limit / 1000000 + 2)) &&
            exec timeout -k 1 "$((wall_limit / 1000000))" "$program") <"$input" \
            >"$run_case_folder/output" 2>"$run_case_folder/errors" || status=$?
    } 2>/dev/null
    run_case_took=$((${EPOCHREALTIME/./} - start))
    children_cpu run_case_cpu
    run_case_cpu=$((run_case_cpu - cpu_before))
    # 124: timeout's own limit; 152: the kernel's SIGXCPU; otherwise, where
    # the limit was passed, the kernel's SIGKILL (137), or timeout's KILL
    # after its TERM was ignored (137).
    if ((status == 124 || status == 152 || run_case_cpu > limit ||
        (status == 137 && run_case_took >= wall_limit))); then
        run_case_verdict=timeout
    elif ((status != 0)); then
        run_case_verdict=crash
    else
        local output expected
        # A NUL makes the output no answer; bash's strings can't hold one.
        if IFS= read -r -d '' output <"$run_case_folder/output"; then
            run_case_verdict=wrong
            return
        fi
        read_text output "$run_case_folder/output"
        read_text expected "${input%.in}.ans"
        # shellcheck disable=SC2034 # for the scripts that source this file
        if [[ $output == "$expected" ]]; then run_case_verdict=right; else run_case_verdict=wrong; fi
    fi
}

# Sets VARIABLE to the microseconds of processor time that this shell's
# finished children have used, user and system: the second line of the
# builtin times, written to a file, since $(times) would ask a new shell,
# which has no children.
children_cpu() {
    local line field fraction total=0
    times >"$run_case_folder/times"
    { read -r line && read -r line; } <"$run_case_folder/times"
    [[ $line =~ ^[0-9]+m[0-9]+\.[0-9]+s\ [0-9]+m[0-9]+\.[0-9]+s$ ]] || {
        echo "run_case: times printed '$line'" >&2
        return 1
    }
    # Each of the two, user and system, as MmS.FFFs.
    for field in $line; do
        [[ $field =~ ^([0-9]+)m([0-9]+)\.([0-9]+)s$ ]]
        fraction=${BASH_REMATCH[3]}000000
        total=$((total + (10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}) * 1000000 + 10#${fraction:0:6}))
    done
    printf -v "$1" '%d' "$total"
}

# Sets VARIABLE to the text of FILE without the line feeds that end it.
read_text() {
    local text=""
    IFS= read -r -d '' text <"$2" || true
    printf -v "$1" '%s' "${text%"${text##*[!$'\n']}"}"
}

# Sets VARIABLE to SECONDS, whole or with a fraction, as microseconds.
as_microseconds() {
    local whole=${1%%.*} fraction=""
    [[ $1 == *.* ]] && fraction=${1#*.}
    fraction=${fraction}000000
    printf -v "$2" '%d' $((10#$whole * 1000000 + 10#${fraction:0:6}))
}

# Sets VARIABLE to MICROSECONDS as seconds.
as_seconds() { printf -v "$2" '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)); }
