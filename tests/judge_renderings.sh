#!/usr/bin/env bash
# Checks the renderings of the problem for other judges with each judge's
# own code, from their zips, beside the legacy package PACKAGE they were
# written from, whose cases, samples and submissions they must have:
#   dmoj accepted|rejected   DMOJ's judge judges every submission of the
#             verdicts' folders (accepted and accepted_or_tle, or the rest),
#             at the description's limits, since the site sends them: every
#             accepted one gets AC on every case, and
#             on each takes at most 1/ac_margin of the limit that the Hydro
#             rendering gives it; every wrong_answer one a WA on some case,
#             every time_limit_exceeded one a TLE and every run_time_error
#             one an RTE or IR; a submission that names its expected results
#             as DOMjudge reads them, @EXPECTED_RESULTS@, gets one of those
#             (CORRECT: AC on every case) on each case that fails;
#   cms LOADER [import]     CMS's loader LOADER (italy_yaml, tps_task or
#             polygon_task) takes it, and what it loaded is the
#             description's, which CMS's loaders do not check: the limits
#             in seconds and bytes, the number of cases, the first case,
#             which are public or scored nothing (the samples), and the
#             check, letter for letter (CMS's diff, or the package's own
#             checker); with import, cmsImportTask also writes it into a
#             database;
#   hydro     Hydro's case reader takes it under its default settings, with
#             every case, each with the time limit the description gives it
#             and the memory limit;
#   qduoj     QDUOJ's reader takes every case of the test-case zip.
# Usage: judge_renderings.sh TOOLS BUILD FACTS PACKAGE dmoj|cms|hydro|qduoj [PART...]
#   TOOLS holds the judges' tools, BUILD the renderings (BUILD/JUDGE/NAME.zip),
#   FACTS is facts.txt.
set -euo pipefail
shopt -s inherit_errexit
trap 'echo "judge_renderings: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
(($# >= 5)) || {
    echo "usage: $0 TOOLS BUILD FACTS PACKAGE dmoj|cms|hydro|qduoj [PART...]" >&2
    exit 2
}
tools=$(realpath "$1") build=$(realpath "$2") facts=$(realpath "$3") package=$(realpath "$4") judge=$5
shift 5
name=$(basename "$package")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tools build into a cache once and reuse it: the one they would take
# here, not this check's temp folder.
export XDG_CACHE_HOME=${XDG_CACHE_HOME:-${TMPDIR:-/tmp}}
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
fail() {
    echo "judge_renderings: $*" >&2
    exit 1
}
fact() {
    local value
    value=$(sed -n "s/^$1 //p" "$facts")
    [[ -n $value ]] || fail "$facts has no $1"
    echo "$value"
}
time_limit_ms=$(fact time_limit_ms) memory_limit=$(fact memory_limit)
# The zip of the rendering JUDGE, unpacked into a folder of the problem's
# name; Hydro's holds that folder.
unpack() {
    local zip=$build/$1/$name.zip into=$work/$1/$name
    [[ -f $zip ]] || fail "no $zip"
    [[ $1 != hydro ]] || into=$work/$1
    mkdir -p "$into"
    (cd "$into" && cmake -E tar xf "$zip")
    [[ -d $work/$1/$name ]] || fail "nothing of $name extracted from $zip"
    echo "$work/$1/$name"
}
# The package's cases in their numbers' order, as NUMBER GROUP a line.
cases=$(find "$package/data" -name '*.in' | sed -E 's|.*/data/([a-z]+)/([0-9]+)[.]in$|\2 \1|' | sort -n)
count=$(wc -l <<<"$cases")
[[ -n $cases ]] || fail "$package has no cases"
cd "$work"

case $judge in
dmoj)
    part=${1-}
    case $part in
        accepted) verdicts='accepted|accepted_or_tle' ;;
        rejected) verdicts='wrong_answer|time_limit_exceeded|run_time_error' ;;
        *) fail "DMOJ's parts are accepted and rejected, not '$part'" ;;
    esac
    unpack dmoj >/dev/null
    listed=$(find "$package/submissions" -mindepth 2 -maxdepth 2 -type f -regextype egrep \
        -regex ".*/submissions/($verdicts)/[^/]*" | sort)
    [[ -n $listed ]] || fail "$name has no submissions in $verdicts"
    mapfile -t submissions <<<"$listed"
    # Each alone in a judge of its own, as many at once as there are
    # processors: DMOJ counts processor time.
    judge_one() {
        local source=$1 language
        case $source in
            *.c) language=C ;; *.cpp) language=CPP17 ;; *.java) language=JAVA ;;
            *.kt) language=KOTLIN ;; *.py) language=PY3 ;; *.go) language=GO ;;
            *) echo "no DMOJ language for $source" >"$work/$(basename "$source").log"; return 0 ;;
        esac
        local log
        log="$work/$(basename "$(dirname "$source")")-$(basename "$source").log"
        "$tools/dmoj" "$work/dmoj" "$name" "$language" "$source" \
            --time-limit "$(awk -v ms="$time_limit_ms" 'BEGIN { print ms / 1000 }')" \
            --memory-limit $((memory_limit * 1024)) >"$log" 2>&1 || echo "status $?" >>"$log"
    }
    export -f judge_one
    export tools work name time_limit_ms memory_limit
    # The first alone, which builds the judge into its cache on first use.
    judge_one "${submissions[0]}"
    # shellcheck disable=SC2016 # $1 is the inner shell's: each submission's path
    printf '%s\n' "${submissions[@]:1}" | xargs -r -P "$(nproc)" -I{} bash -c 'judge_one "$1"' _ {}
    # The limit that the Hydro rendering gives each case, in the order DMOJ
    # numbers them, init.yml's: an accepted submission keeps the margin on
    # each, as DMOJ times it.
    ac_margin=$(fact ac_margin)
    hydro=$(unpack hydro)
    limits=$(sed -n -E 's/^ *- \{input: ([0-9]+)[.]in, .*time: ([0-9]+)ms\}$/\1 \2/p' \
        "$hydro/testdata/config.yaml" | sort -n | awk '{ print $2 }')
    (($(wc -l <<<"$limits") == count)) || fail "the Hydro rendering of $name has no limit for each case"
    judged=0 failures=()
    for source in "${submissions[@]}"; do
        verdict=$(basename "$(dirname "$source")")
        log="$work/$verdict-$(basename "$source").log"
        summary=$(tail -n 1 "$log")
        # DMOJ's codes that the verdicts allow: the folder's, or, where the
        # source names its expected results as DOMjudge reads them, those.
        expected=$(sed -n 's/.*@EXPECTED_RESULTS@: *//p' "$source" | head -n 1)
        [[ -n $expected ]] || case $verdict in
            accepted) expected=CORRECT ;; accepted_or_tle) expected=CORRECT,TIMELIMIT ;;
            wrong_answer) expected=WRONG-ANSWER ;;
            time_limit_exceeded) expected=TIMELIMIT ;; run_time_error) expected=RUN-ERROR ;;
        esac
        allowed=" AC SC "
        for result in ${expected//,/ }; do
            case $result in
                WRONG-ANSWER | NO-OUTPUT) allowed+="WA " ;; TIMELIMIT) allowed+="TLE " ;;
                RUN-ERROR) allowed+="RTE IR " ;;
            esac
        done
        got=$(awk '$1 == "case" { print $3 }' "$log" | sort -u)
        ok=true failed=false
        [[ $summary =~ ^[0-9]+\ [A-Z]+(\ [0-9]+\ [A-Z]+)*$ ]] || ok=false
        for code in $got; do
            [[ $allowed == *" $code "* ]] || ok=false
            [[ $code == AC || $code == SC ]] || failed=true
        done
        # Without CORRECT among them, some case must fail; a run that
        # graded nothing passes nothing.
        [[ $expected == *CORRECT* ]] || $failed || ok=false
        (($(grep -c '^case ' "$log") == count)) || ok=false
        # The slowest case, the slowest of those with a limit below the
        # problem's, and each that came nearer its limit than the margin.
        times=$(awk -v margin="$ac_margin" -v full="$time_limit_ms" 'FNR == NR { limit[FNR] = $1; next }
            $1 == "case" { t = $4 * 1000; if (t > slowest) slowest = t
                           if (limit[$2] < full) { shorts = 1; if (t > short) short = t }
                           if (t * margin > limit[$2]) { over = over " case " $2 ": " t " ms of " limit[$2] } }
            END { printf "%d ms", slowest; if (shorts) printf ", slowest short case %d ms", short
                  printf "|%s\n", over }' <(echo "$limits") "$log")
        echo "$verdict/$(basename "$source"): $summary, slowest case ${times%%|*}"
        if ! $ok; then
            cat "$log"
            failures+=("$verdict/$(basename "$source") got '$summary'")
        elif [[ $expected == CORRECT && -n ${times#*|} ]]; then
            failures+=("$verdict/$(basename "$source") took more than 1/$ac_margin of the limit on${times#*|}")
        fi
        judged=$((judged + 1))
    done
    ((${#failures[@]} == 0)) || fail "DMOJ's judge on $name: ${failures[*]}"
    echo "DMOJ's judge on $name ($part): $judged submissions judged as their folders say"
    ;;
cms)
    loader=${1-} import=${2-}
    case $loader in
        italy_yaml | tps_task) rendering=cms/$loader check=diff ;;
        polygon_task) rendering=polygon check=comparator ;;
        *) fail "CMS's loaders are italy_yaml, tps_task and polygon_task, not '$loader'" ;;
    esac
    options=() temp=$TMPDIR
    case $import in
        '') ;;
        import)
            # PostgreSQL's server and client run as a user of their own,
            # which must reach their folder in the tool's temp folder and
            # the current folder: one in the system's temp folder, which
            # every user can pass through.
            options=(--import)
            temp=$(mktemp -d -p /tmp judge-renderings.XXXXXX)
            chmod 755 "$temp"
            trap 'rm -rf "$work" "$temp"' EXIT
            ;;
        *) fail "after the loader, import or nothing, not '$import'" ;;
    esac
    folder=$(unpack "$rendering")
    (cd "$temp" && TMPDIR=$temp "$tools/cms-load" "$loader" "$folder" "${options[@]}") >loaded.json 2>"$work/errors" ||
        { cat "$work/errors" >&2; fail "CMS's $loader loader refused $name"; }
    # What a loader must have taken: the limits in its units, every case,
    # the first of them, the samples, and the check.
    samples=$(awk '$2 == "sample" { print NR - 1 }' <<<"$cases" | paste -sd,)
    first=$(awk 'NR == 1 { print $1 "/" $2 }' <<<"$cases")
    python3 - "$loader" "$check" "$time_limit_ms" "$memory_limit" "$count" "$samples" \
        "$package/data/${first#*/}/${first%/*}" "$import" "$work/loaded.json" <<'CHECK' || fail "CMS's $loader loader took $name otherwise than the description says"
import json, sys
loader, check, time_limit_ms, memory_mib, count, samples, first, imported, json_file = sys.argv[1:]
with open(json_file) as f:
    loaded = json.load(f)
samples = [int(i) for i in samples.split(",")]
wrong = []
def expect(what, got, wanted):
    if got != wanted:
        wrong.append(f"{what}: {got!r}, not {wanted!r}")
expect("the time limit in seconds", loaded["time_limit_s"], int(time_limit_ms) / 1000)
expect("the memory limit in bytes", loaded["memory_limit_bytes"], int(memory_mib) * 1024 * 1024)
expect("the number of cases", loaded["testcases"] if isinstance(loaded["testcases"], int)
       else len(loaded["testcases"]), int(count))
expect("the check", loaded["task_type_parameters"][2], check)
expect("the checker", loaded["managers"], ["checker"] if check == "comparator" else [])
with open(first + ".in") as f, open(first + ".ans") as g:
    expect("the first case", (loaded["first_testcase"]["input"], loaded["first_testcase"]["output"]),
           (f.read(), g.read()))
if loader == "italy_yaml":
    # The samples are the public cases, by their places.
    public = sorted(int(c) for c in loaded["public_testcases"]) if isinstance(loaded["public_testcases"], list) else None
    expect("the public cases", public, samples)
elif loader == "tps_task":
    # Every case is public there; the samples are the subtask of no score.
    expect("the public cases", loaded["public_count"], int(count))
    groups = loaded["score_type_parameters"]
    expect("the samples' subtask", (groups[0][0], [int(t) - 1 for t in groups[0][1].split("|")]), (0, samples))
    expect("the other subtask's score", groups[1][0], 100)
else:
    expect("the public cases", loaded["public_count"], int(count))
if imported:
    rows = loaded["import"]["tasks_in_database"]
    expect("the import's status", loaded["import"]["exit_status"], 0)
    expect("the tasks in the database", [(r["time_limit_s"], r["memory_limit_bytes"], r["testcases"]) for r in rows],
           [(int(time_limit_ms) / 1000, int(memory_mib) * 1024 * 1024, int(count))])
for line in wrong:
    print("judge_renderings:", line, file=sys.stderr)
sys.exit(1 if wrong else 0)
CHECK
    echo "CMS's $loader loader${import:+ and cmsImportTask} on $name: $((time_limit_ms)) ms, $memory_limit MiB, $count cases, samples at ${samples}, check $check, as the description says"
    ;;
hydro)
    "$tools/hydro-cases" "$build/hydro/$name.zip" >read.json 2>"$work/errors" ||
        { cat "$work/errors" >&2; fail "Hydro's case reader refused $name under its default settings"; }
    python3 - "$time_limit_ms" "$memory_limit" "$count" "$(fact short_case_most)" "$(fact short_time_limit_ms)" \
        "$(fact hydro_total_time)" "$package" "$work/read.json" <<'CHECK' || fail "Hydro's case reader took $name otherwise than the description says"
import glob, json, os, sys
time_limit_ms, memory_mib, count, short_most, short_ms, total_most, package, json_file = sys.argv[1:]
with open(json_file) as f:
    read = json.load(f)
sizes = {os.path.basename(p)[:-3]: os.path.getsize(p) for p in glob.glob(package + "/data/*/*.in")}
# The short cases get a limit of their own only where the problem's limit
# on every case would pass Hydro's total.
short_limit = int(time_limit_ms)
if int(count) * int(time_limit_ms) > int(total_most) * 1000:
    short_limit = min(int(short_ms), short_limit)
wrong = []
cases = [c for s in read["subtasks"] for c in s["cases"]]
if read["count"] != int(count) or len(cases) != int(count):
    wrong.append(f"{read['count']} cases, not {count}")
for c in cases:
    number = os.path.basename(c["input"])[:-3]
    wanted = short_limit if sizes.get(number, 0) <= int(short_most) + 1 else int(time_limit_ms)
    if c["time_ms"] != wanted or c["memory_mb"] != int(memory_mib):
        wrong.append(f"case {number}: {c['time_ms']} ms, {c['memory_mb']} MiB, not {wanted} ms, {memory_mib} MiB")
if read.get("checker_type") != "default":
    wrong.append(f"the check {read.get('checker_type')!r}, not Hydro's default")
for line in wrong:
    print("judge_renderings:", line, file=sys.stderr)
sys.exit(1 if wrong else 0)
CHECK
    echo "Hydro's case reader on $name, default settings: $count cases, each with its limit, $memory_limit MiB"
    ;;
qduoj)
    status=0
    "$tools/qduoj-cases" "$build/qduoj/$name.zip" >taken.json 2>"$work/errors" || status=$?
    taken=$(python3 -c 'import json, sys; print(json.load(sys.stdin)["cases_taken"])' <taken.json 2>/dev/null || echo none)
    if ((status != 0)) || [[ $taken != "$count" ]]; then
        cat "$work/errors" >&2
        fail "QDUOJ took $taken of the $count cases of $name (status $status)"
    fi
    echo "QDUOJ's reader on $name: every case, $count"
    ;;
*) fail "the judges are dmoj, cms, hydro and qduoj, not '$judge'" ;;
esac
