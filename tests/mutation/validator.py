#!/usr/bin/env python3
"""The input validator proved by mutation. Every first-order mutant of
problem/validate.cpp (mutants.py) is built into one program, a namespace
each, which runs them all in one process. A mutant whose status differs
from the original's on some input of up to three bytes over the bytes that
matter, or at the boundary lengths, is not equivalent; each of those must be
killed by the package's own inputs (its valid inputs and its invalid
inputs), and, where the validator's unit tests are given, fail one of them
too, with each of those tests killing some mutant, so that a test that lost
its assertion shows; the slowest of them runs only on the mutants that the
others let through, and on others until it kills one. It prints the score and names each survivor with an
input that kills it.

Usage: validator.py SOURCE SHORTEST LONGEST DATA COMPILER [UNIT_TESTS]
  DATA is the 2025-09 package's data folder; UNIT_TESTS the validator's
  test program. It works in a folder of its own in the temp folder.
"""

import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys
import tempfile

# Nothing written beside the sources, where the tests run from.
sys.dont_write_bytecode = True
import mutants  # noqa: E402

# The unit tests that run the validator, and the one of them that takes most
# of their time, running it on each of 249 bytes: that one runs only on the
# mutants that the others let through, and on others until it kills one.
UNIT_TEST_FILTER = "Validator.*:*ValidatorJunkTest.*"
SLOW_UNIT_TEST = "Validator.RejectsEveryOtherByte"

HARNESS_TOP = r"""
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// The bytes a mutant reads: standard input, or a string in memory, where a
// mutant that reads on and on past the end is stopped.
namespace harness {
const std::string* input = nullptr;
std::size_t at = 0;
std::size_t reads = 0;
struct Hang {};
int next_byte()
{
    if (input == nullptr) {
        return std::getchar();
    }
    if (++reads > 2 * input->size() + 8) {
        throw Hang{};
    }
    return at < input->size() ? static_cast<unsigned char>((*input)[at++]) : EOF;
}
}  // namespace harness
"""

HARNESS_BOTTOM = r"""
namespace {

const int hangs = -1;

int status_of(int mutant, const std::string& input)
{
    harness::input = &input;
    harness::at = 0;
    harness::reads = 0;
    try {
        return mutants[mutant]();
    } catch (const harness::Hang&) {
        return hangs;
    }
}

std::string hex(const std::string& bytes)
{
    std::string text;
    for (const char byte : bytes) {
        text += "0123456789abcdef"[static_cast<unsigned char>(byte) / 16];
        text += "0123456789abcdef"[static_cast<unsigned char>(byte) % 16];
    }
    return text;
}

std::string brackets(long length)
{
    std::string text;
    for (long i = 0; i < length; ++i) {
        text += "([{)]}"[i % 6];
    }
    return text;
}

}  // namespace

// With no arguments, the mutant that BRACKET_CASES_MUTANT names (0, the
// original, where it is unset) validates standard input, as the judge runs
// a validator. With the package's inputs as arguments, each mutant is
// classified, a line each: its number, then equivalent, killed, or
// survives and the hexadecimal bytes of an input where it differs.
int main(int argc, char** argv)
{
    if (argc == 1) {
        const char* chosen = std::getenv("BRACKET_CASES_MUTANT");
        return mutants[chosen == nullptr ? 0 : std::atoi(chosen)]();
    }
    std::cerr.rdbuf(nullptr);
    const std::string alphabet = std::string("()[]{}\n\r\t \0a\x80\xff", 14);
    std::vector<std::string> inputs{""};
    for (std::size_t from = 0, length = 1; length <= 3; ++length) {
        const std::size_t to = inputs.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const char byte : alphabet) {
                inputs.push_back(inputs[i] + byte);
            }
        }
        from = to;
    }
    for (const long length : {shortest_length - 1, shortest_length, shortest_length + 1,
                              longest_length - 1, longest_length, longest_length + 1}) {
        if (length >= 0) {
            inputs.push_back(brackets(length) + '\n');
            inputs.push_back(brackets(length));
        }
    }
    std::vector<int> original;
    for (const std::string& input : inputs) {
        original.push_back(status_of(0, input));
    }
    std::vector<std::string> package;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        package.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::vector<int> package_original;
    for (const std::string& input : package) {
        package_original.push_back(status_of(0, input));
    }
    for (int mutant = 1; mutant < mutant_count; ++mutant) {
        std::size_t differs = inputs.size();
        for (std::size_t i = 0; i < inputs.size() && differs == inputs.size(); ++i) {
            if (status_of(mutant, inputs[i]) != original[i]) {
                differs = i;
            }
        }
        bool killed = false;
        for (std::size_t i = 0; i < package.size() && !killed; ++i) {
            killed = status_of(mutant, package[i]) != package_original[i];
        }
        const std::string witness = differs == inputs.size() ? "" : hex(inputs[differs]);
        std::cout << mutant << ' '
                  << (killed ? "killed " + witness : witness.empty() ? "equivalent" : "survives " + witness)
                  << '\n';
    }
    return 0;
}
"""


def program_source(source, all_mutants, shortest, longest):
    """One program of every mutant, the original as mutant 0."""
    parts = [f"#define SHORTEST_LENGTH {shortest}\n#define LONGEST_LENGTH {longest}\n",
             "#include <cstdlib>\n", HARNESS_TOP]
    texts = [source] + [mutant.apply(source) for mutant in all_mutants]
    starts = []
    for number, text in enumerate(texts):
        text = re.sub(r"^\s*#\s*include\b.*$", "", text, flags=re.MULTILINE)
        text = text.replace("std::getchar()", "harness::next_byte()")
        text = re.sub(r"\bint main\(\)", "int validator_main()", text)
        starts.append(sum(part.count("\n") for part in parts) + 1)
        parts.append(f"namespace mutant_{number} {{\n{text}\n}}\n")
    starts.append(sum(part.count("\n") for part in parts) + 1)
    table = ", ".join(f"mutant_{number}::validator_main" for number in range(len(texts)))
    parts.append(f"int (*const mutants[])() = {{{table}}};\n"
                 f"const int mutant_count = {len(texts)};\n"
                 "const long shortest_length = SHORTEST_LENGTH;\n"
                 "const long longest_length = LONGEST_LENGTH;\n")
    parts.append(HARNESS_BOTTOM)
    return "".join(parts), starts


def build(work, source, all_mutants, shortest, longest, compiler):
    """Builds the program of the mutants that compile; returns its path and
    the mutants in it, the stillborn left out."""
    kept = list(all_mutants)
    for _ in range(len(all_mutants) + 1):
        text, starts = program_source(source, kept, shortest, longest)
        (work / "mutants.cpp").write_text(text)
        done = subprocess.run([compiler, "-std=c++17", "-O1", "-w", "-o", str(work / "mutants"),
                               str(work / "mutants.cpp")], capture_output=True, text=True)
        if done.returncode == 0:
            return work / "mutants", kept
        broken = set()
        for line in re.findall(r"mutants\.cpp:(\d+):\d+: error", done.stderr):
            line = int(line)
            broken.update(number for number in range(1, len(kept) + 1)
                          if starts[number] <= line < starts[number + 1])
        if not broken:
            sys.exit("mutation: the original does not compile:\n" + done.stderr)
        kept = [mutant for number, mutant in enumerate(kept, 1) if number not in broken]
    sys.exit("mutation: the mutants do not compile")


def shown(hex_bytes):
    return repr(bytes.fromhex(hex_bytes))[1:]


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    source_path, shortest, longest, data, compiler = sys.argv[1:6]
    unit_tests = sys.argv[6] if len(sys.argv) == 7 else None
    with tempfile.TemporaryDirectory() as work:
        return check(pathlib.Path(work), source_path, shortest, longest, data, compiler, unit_tests)


def check(work, source_path, shortest, longest, data, compiler, unit_tests):
    source = pathlib.Path(source_path).read_text()
    all_mutants = mutants.mutants(source)
    program, kept = build(work, source, all_mutants, shortest, longest, compiler)
    inputs = sorted(str(path) for group in ("sample", "secret", "invalid_input")
                    for path in pathlib.Path(data, group).glob("*.in"))
    if not any("invalid_input" in path for path in inputs):
        sys.exit(f"mutation: {data}: no invalid inputs")
    done = subprocess.run([str(program)] + inputs, capture_output=True, text=True, check=True)
    verdicts = {}
    witnesses = {}
    for line in done.stdout.splitlines():
        number, verdict, *witness = line.split(" ")
        verdicts[number] = verdict
        witnesses[number] = witness[0] if witness else ""
    equivalent = [n for n, verdict in verdicts.items() if verdict == "equivalent"]
    live = [n for n in verdicts if n not in equivalent]
    survivors = [n for n, verdict in verdicts.items() if verdict == "survives"]

    def named(number):
        mutant = kept[int(number) - 1]
        return f"mutant {number}, line {mutant.line}: {mutant.description}"

    print(f"validator: {len(all_mutants)} mutants of {source_path}, "
          f"{len(all_mutants) - len(kept)} of which do not compile; {len(equivalent)} equivalent "
          f"on every input of up to three bytes and at the boundary lengths; the package's inputs "
          f"kill {len(live) - len(survivors)} of the {len(live)} others")
    failed = False
    for number in survivors:
        print(f"  survives the package's inputs: {named(number)}; killed by {shown(witnesses[number])}")
        failed = True

    if unit_tests:
        def run_unit_tests(number, test_filter):
            report = work / f"unit-{number}-{len(test_filter)}.json"
            environment = dict(os.environ, BRACKET_CASES_VALIDATOR=str(program),
                               BRACKET_CASES_MUTANT=number)
            subprocess.run([unit_tests, f"--gtest_filter={test_filter}",
                            f"--gtest_output=json:{report}"], env=environment,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            results = mutants.gtest_report(report)
            report.unlink()
            return results

        workers = len(os.sched_getaffinity(0))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = dict(zip(live, pool.map(lambda number: run_unit_tests(number, f"{UNIT_TEST_FILTER}-{SLOW_UNIT_TEST}"),
                                              live)))
            all_tests = set(next(iter(results.values()))[0]) if results else set()
            # The slow test on the mutants that the others let through, then
            # on the rest, a round of as many as run at once, until it kills one.
            def run_slow_test(numbers):
                killed = False
                for number, (names, failures) in zip(numbers, pool.map(
                        lambda number: run_unit_tests(number, SLOW_UNIT_TEST), numbers)):
                    if SLOW_UNIT_TEST not in names:
                        sys.exit(f"mutation: {unit_tests} has no test {SLOW_UNIT_TEST}")
                    results[number] = (results[number][0], results[number][1] + failures)
                    killed = killed or bool(failures)
                return killed

            others = [number for number in live if results[number][1]]
            slow_killed = run_slow_test([number for number in live if not results[number][1]])
            for at in range(0, len(others), workers):
                if slow_killed:
                    break
                slow_killed = run_slow_test(others[at:at + workers])
            all_tests.add(SLOW_UNIT_TEST)
        killers = set()
        unit_survivors = []
        for number, (_, failures) in results.items():
            killers.update(failures)
            if not failures:
                unit_survivors.append(number)
        print(f"validator: the unit tests kill {len(live) - len(unit_survivors)} of the "
              f"{len(live)} mutants that are not equivalent")
        for number in unit_survivors:
            witness = witnesses[number]
            print(f"  survives the unit tests: {named(number)}" +
                  (f"; killed by {shown(witness)}" if witness else ""))
            failed = True
        failed = mutants.report_idle_tests(all_tests, killers) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
