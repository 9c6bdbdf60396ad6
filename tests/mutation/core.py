#!/usr/bin/env python3
"""The program's core (src/bracket_case.cpp, src/case_set.cpp,
src/windows_random.hpp) and check-cases' answer comparison
(check/answer.cpp) proved by mutation against their unit tests. Each
first-order mutant (mutants.py) is built with the objects of the build
folder and linked with the unit tests of that code, which must fail; one
that they let through is linked into core_probe.cpp, which prints what the
code does over small inputs: a mutant whose print is the original's is
equivalent, and any other survives. Each of those tests must kill some
mutant, so that a test that lost its assertion shows. It prints the score and names each survivor with the first
line of the probe's print that it changes.

Usage: core.py SOURCE_DIR BUILD_DIR
  BUILD_DIR is a build of the tests, without the sanitizers, whose
  compile_commands.json and objects it takes. It works in a folder of its
  own in the temp folder.
"""

import concurrent.futures
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

# Nothing written beside the sources, where the tests run from.
sys.dont_write_bytecode = True
import mutants  # noqa: E402

MUTATED = ["src/bracket_case.cpp", "src/case_set.cpp", "src/windows_random.hpp", "check/answer.cpp"]
# The unit tests of that code, and the suites of theirs that test it.
TEST_SOURCES = ["tests/bracket_case_test.cpp", "tests/case_set_test.cpp",
                "tests/windows_random_test.cpp", "tests/check_cases/answer_test.cpp"]
TESTED_SUITES = ("GenerateCase", "ChooseCases", "WindowsRandom", "AnswerComparison", "AnswerWords")
LIBRARIES = ["libbracket_cases_core.a", "check/libcheck_cases_core.a"]
PROBE = pathlib.Path(__file__).with_name("core_probe.cpp")
# Runs take some milliseconds: a hundred times longer is a hang, which most
# mutants that run on in a loop are, each at the cost of this wait.
SECONDS = 0.5


def compile_flags(command):
    """The command's own flags for another source and object: its
    definitions and include folders, at -O0, without warnings."""
    words = shlex.split(command)
    kept = []
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        elif word.startswith(("-D", "-I", "-std=", "-f")):
            kept.append(word)
    return [words[0]] + kept + ["-O0", "-w"]


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class Runner:
    def __init__(self, source_dir, build_dir, work):
        self.source_dir, self.build_dir, self.work = source_dir, build_dir, work
        entries = json.loads((build_dir / "compile_commands.json").read_text())
        self.commands = {pathlib.Path(e["file"]).resolve(): (e["command"], e["directory"]) for e in entries}
        self.compiler = compile_flags(self.command_of("check/answer.cpp"))[0]
        self.libraries = [str(build_dir / library) for library in LIBRARIES]
        self.test_objects = [self.object_of(source) for source in TEST_SOURCES]
        # A mutant of a source is compiled with the headers that it
        # includes precompiled, as its #include lines are never mutated; the
        # test sources and the probe, which a mutant header is compiled
        # into, with the system's headers that they include, GoogleTest's
        # the slowest, in one header, as they are compiled alike.
        tests = [self.source_dir / relative for relative in TEST_SOURCES] + [PROBE]
        sources = {relative: ([self.source_dir / relative], "#include") for relative in MUTATED
                   if relative.endswith(".cpp")}
        sources["tests"] = (tests, "#include <")
        with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            built = pool.map(lambda item: self.precompile(item[0], *item[1]), sources.items())
            self.headers = dict(zip(sources, built))
        self.probe_header = self.headers.pop("tests")
        self.headers.update({relative: self.probe_header for relative in TEST_SOURCES})
        # gold links a mutant in a third of the time of the default linker,
        # where there is one.
        self.linker = ["-fuse-ld=gold"]
        self.probe = self.compile_probe(work, [])
        if self.link(work / "gold", [self.probe]) is None:
            self.linker = []
        probe = self.link(work / "probe", [self.probe])
        if probe is None:
            sys.exit(f"core: the probe does not link with the objects of {build_dir}")
        self.expected = self.print_of(probe)

    def command_of(self, relative):
        return self.commands[(self.source_dir / relative).resolve()][0]

    def object_of(self, relative):
        command, directory = self.commands[(self.source_dir / relative).resolve()]
        words = shlex.split(command)
        return str(pathlib.Path(directory, words[words.index("-o") + 1]))

    def precompile(self, name, sources, included):
        """A header NAME of the lines of SOURCES that start with INCLUDED,
        precompiled with the flags of the first: most of the time a compile
        takes is its headers'."""
        header = self.work / "headers" / name / "included.hpp"
        header.parent.mkdir(parents=True)
        lines = dict.fromkeys(line for source in sources for line in source.read_text().splitlines()
                              if line.lstrip().startswith(included))
        header.write_text("".join(line + "\n" for line in lines))
        flags = compile_flags(self.commands[sources[0].resolve()][0])
        run(flags[:1] + [f"-iquote{sources[0].parent}"] + flags[1:] +
            ["-x", "c++-header", str(header), "-o", f"{header}.gch"], check=True)
        return header

    def compile(self, relative, source, output, include_first):
        flags = compile_flags(self.command_of(relative))
        header = ["-include", str(self.headers[relative])] if relative in self.headers else []
        done = run(flags[:1] + [f"-iquote{include_first}"] + flags[1:] + header +
                   ["-c", str(source), "-o", str(output)])
        return output if done.returncode == 0 else None

    def compile_probe(self, folder, include_first):
        flags = compile_flags(self.command_of("tests/check_cases/answer_test.cpp"))
        output = folder / "probe.o"
        quote = [f"-iquote{include_first}"] if include_first else []
        header = ["-include", str(self.probe_header)]
        run(flags[:1] + quote + flags[1:] + header + ["-c", str(PROBE), "-o", str(output)], check=True)
        return str(output)

    def link(self, output, objects):
        done = run([self.compiler] + self.linker + [str(o) for o in objects] + self.libraries +
                   ["-lgtest_main", "-lgtest", "-pthread", "-o", str(output)])
        return output if done.returncode == 0 else None

    def print_of(self, program):
        try:
            done = run([str(program)], timeout=SECONDS)
            return done.stdout + f"status {done.returncode}\n"
        except subprocess.TimeoutExpired:
            return "hangs\n"

    def failed_tests(self, program):
        """The unit tests that fail on the mutant; None where it crashes or hangs."""
        report = program.with_suffix(".json")
        try:
            run([str(program), f"--gtest_output=json:{report}"], timeout=SECONDS)
        except subprocess.TimeoutExpired:
            return None
        if not report.exists():
            return None
        return [test_name(*name.split(".", 1)) for name in mutants.gtest_report(report)[1]]

    def all_tests(self):
        program = self.link(self.work / "tests", self.test_objects)
        done = run([str(program), "--gtest_list_tests"], check=True)
        names, suite = set(), ""
        for line in done.stdout.splitlines():
            if not line.startswith(" "):
                suite = line.split("#")[0].strip().rstrip(".")
            else:
                names.add(test_name(suite, line.split("#")[0].strip()))
        return {name for name in names if name.split(".")[0].startswith(TESTED_SUITES)}

    def try_mutant(self, number, relative, mutant):
        """(verdict, detail) for one mutant: stillborn, equivalent, killed or survives."""
        folder = self.work / str(number)
        folder.mkdir()
        original = self.source_dir / relative
        mutated = folder / original.name
        mutated.write_text(mutant.apply(original.read_text()))
        if relative.endswith(".hpp"):
            try:
                probe = self.compile_probe(folder, folder)
            except subprocess.CalledProcessError:
                return "stillborn", ""
            tests = []
            for source in TEST_SOURCES:
                if original.name in (self.source_dir / source).read_text():
                    output = self.compile(source, self.source_dir / source, folder / (pathlib.Path(source).stem + ".o"),
                                          folder)
                    if output is None:
                        return "stillborn", ""
                    tests.append(output)
                else:
                    tests.append(self.object_of(source))
            extra = []
        else:
            built = self.compile(relative, mutated, folder / "mutant.o", original.parent)
            if built is None:
                return "stillborn", ""
            probe, tests, extra = self.probe, self.test_objects, [built]
        linked = self.link(folder / "tests", tests + extra)
        if linked is None:
            return "stillborn", ""
        failures = self.failed_tests(linked)
        if failures is None or failures:
            return "killed", failures or []
        # Only a mutant that the tests let through needs the probe.
        linked = self.link(folder / "probe", [probe] + extra)
        if linked is None:
            return "stillborn", ""
        printed = self.print_of(linked)
        if printed == self.expected:
            return "equivalent", ""
        changed = next((line for line, was in zip(printed.splitlines(), self.expected.splitlines()) if line != was),
                       printed.splitlines()[-1])
        return "survives", changed


def test_name(suite, name):
    """A test's name without the instance of a parameterised one."""
    suite = suite.split("/")[-1]
    return f"{suite}.{name.split('/')[0]}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source_dir, build_dir = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as work:
        runner = Runner(source_dir, build_dir, pathlib.Path(work))
        work_list = []
        for relative in MUTATED:
            for mutant in mutants.mutants((source_dir / relative).read_text()):
                work_list.append((len(work_list) + 1, relative, mutant))
        workers = len(os.sched_getaffinity(0))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = list(pool.map(lambda item: runner.try_mutant(*item), work_list))
        tests = runner.all_tests()
    failed = False
    killers = set()
    for relative in MUTATED:
        verdicts = [(item, result) for item, result in zip(work_list, results) if item[1] == relative]
        count = {kind: sum(1 for _, (verdict, _) in verdicts if verdict == kind)
                 for kind in ("stillborn", "equivalent", "killed", "survives")}
        print(f"core: {len(verdicts)} mutants of {relative}, {count['stillborn']} of which do not compile; "
              f"{count['equivalent']} equivalent on the probe; the unit tests kill {count['killed']} of the "
              f"{count['killed'] + count['survives']} others")
        for (number, _, mutant), (verdict, detail) in verdicts:
            if verdict == "killed":
                killers.update(detail)
            elif verdict == "survives":
                print(f"  survives the unit tests: {relative} line {mutant.line}: {mutant.description}; "
                      f"the probe prints {detail!r}")
                failed = True
    failed = mutants.report_idle_tests(tests, killers) or failed
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
