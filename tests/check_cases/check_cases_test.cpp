// check-cases on a small judge folder of its own, with the test solution of
// solution.cpp behaving in each of the ways that judges guard against: each
// verdict, the summary and the exit status, the limits, what a run leaves
// behind (nothing), and the errors that stop a check before its verdicts.
// Each test has a folder of its own, which is also the temp folder that
// check-cases is given, and finds what it started by that folder alone.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "read_bytes.hpp"
#include "run_command.hpp"

#ifdef _WIN32
#include <iostream>
#endif

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;

const fs::path check_cases = fs::u8path(BRACKET_CASES_CHECK_CASES);
const fs::path test_solution = fs::u8path(BRACKET_CASES_TEST_SOLUTION);

#ifdef _WIN32
const std::string line_end = "\r\n";
const std::string judge_prefix = "judge\\";
#else
const std::string line_end = "\n";
const std::string judge_prefix = "judge/";
#endif

void set_variable(const std::string& name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name.c_str(), value.c_str());
#else
    setenv(name.c_str(), value.c_str(), 1);
#endif
}

void unset_variable(const std::string& name)
{
#ifdef _WIN32
    _putenv_s(name.c_str(), "");
#else
    unsetenv(name.c_str());
#endif
}

void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Check {
    int status;
    std::string printed;
    std::string errors;
};

// The cases of the judge folder that the fixture writes, in the order
// check-cases runs them.
const std::vector<int> all{1, 2, 10};

// What check-cases prints where the cases numbered in WRONG get VERDICT and
// the others of CASES ok, the summary last.
std::string expected_lines(const std::vector<int>& wrong, const std::string& verdict,
                           const std::vector<int>& cases = all)
{
    std::string lines;
    int ok = 0;
    for (const int number : cases) {
        const bool is_wrong = std::find(wrong.begin(), wrong.end(), number) != wrong.end();
        lines += judge_prefix;
        lines += std::to_string(number) + ".in: " + (is_wrong ? verdict : "ok") + line_end;
        ok += is_wrong ? 0 : 1;
    }
    return lines + std::to_string(ok) + " of " + std::to_string(cases.size()) + " ok" + line_end;
}

// PRINTED without the processor times that each line and the summary end
// with, which vary from run to run; a line without its time is left as it
// is, and fails the comparison.
std::string without_times(const std::string& printed)
{
    static const std::regex case_time(", [0-9]+[.][0-9][0-9] s(\r?\n)");
    static const std::regex slowest("; the slowest, [^\r\n]*, [0-9]+[.][0-9][0-9] s(\r?\n)");
    return std::regex_replace(std::regex_replace(printed, slowest, "$1"), case_time, "$1");
}

class CheckCasesTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(check_cases)) << check_cases.u8string();
        ASSERT_TRUE(fs::exists(test_solution)) << test_solution.u8string();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = fs::temp_directory_path() /
                ("check-cases-test-" + name + "-" + std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        fs::create_directories(folder());
        fs::create_directories(temp());
        fs::create_directories(folder() / "judge");
        write_case("1", "()\n", "O\n");
        write_case("2", "(\n", "X\n");
        write_case("10", "{[]}\n", "O\n");
        // check-cases puts its own folder in the temp folder that these name.
        for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
            const char* value = std::getenv(variable);
            callers_variables_.emplace_back(
                variable, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            set_variable(variable, temp().u8string());
        }
        // A variable of the caller's, which a run must not see.
        set_variable("CHECK_CASES_TEST_SECRET", "secret");
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        // The next test of this process finds the caller's temp folder, not
        // this one's, which is gone.
        for (const auto& [name, value] : callers_variables_) {
            if (value) {
                set_variable(name, *value);
            } else {
                unset_variable(name);
            }
        }
    }

    fs::path root_path(const std::string& name) const { return root_ / name; }
    fs::path folder() const { return root_ / "check"; }
    fs::path temp() const { return root_ / "temp"; }
    fs::path heartbeat() const { return root_ / "heartbeat"; }

    void write_case(const std::string& name, const std::string& input,
                    const std::string& answer) const
    {
        write_bytes(folder() / "judge" / (name + ".in"), input);
        write_bytes(folder() / "judge" / (name + ".ans"), answer);
    }

    // Runs check-cases in folder() with OPTIONS and the test solution, as a
    // command, behaving as BEHAVIOUR, with MEBIBYTES where it takes them.
    // A behaviour whose options set no time limit gets one that no slow
    // start reaches, whatever the problem's: under Wine, which judges the
    // clock, a start on a busy machine, a crash (which starts Wine's
    // debugger) or 8 MiB through a pipe can take longer than a second.
    // The default limit itself is the options' test's.
    Check run(const std::string& behaviour, const std::string& options = "",
              int mebibytes = 8) const
    {
        const std::string limit = options.find("--time") == std::string::npos ? "--time=10 " : "";
        return run_check(limit + options + " -- " + solution_command(behaviour, mebibytes));
    }

    std::string solution_command(const std::string& behaviour, int mebibytes = 8) const
    {
        return quoted_path(test_solution) + " " + behaviour + " " + quoted_path(heartbeat()) + " " +
               std::to_string(mebibytes);
    }

    // Runs check-cases in folder() with COMMAND_LINE.
    Check run_check(const std::string& command_line, const std::string& redirections = "") const
    {
#ifdef _WIN32
        const std::string change_folder = "cd /d ";
#else
        const std::string change_folder = "cd ";
#endif
        const fs::path printed = root_ / "stdout.txt";
        const fs::path errors = root_ / "stderr.txt";
        const int status =
            run_command(change_folder + quoted_path(folder()) + " && " + quoted_path(check_cases) +
                        " " + command_line + " >" + quoted_path(printed) + " 2>" +
                        quoted_path(errors) + " " + redirections);
        return {status, read_bytes(printed), read_bytes(errors)};
    }

    // Whether some process of a run still beats, now that the run is over:
    // a run past its limit, or one left behind, would go on adding to the
    // heartbeat. Fails where nothing ever beat, which would prove nothing.
    void expect_no_beat_after_the_run() const
    {
        const std::uintmax_t beats = beats_so_far();
        EXPECT_GT(beats, 0U) << "the test solution never beat";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(beats_so_far(), beats) << "a process of the run still runs";
    }

    // Whether check-cases, or a run, left anything in the temp folder, in the
    // folder it was run in, or in the judge folder, which holds CASES.
    void expect_nothing_left(const std::vector<int>& cases = all) const
    {
        EXPECT_TRUE(fs::is_empty(temp()))
            << "check-cases left " << fs::directory_iterator(temp())->path().u8string();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
            EXPECT_EQ(entry.path().filename(), "judge") << "left in the check's folder";
        }
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder() / "judge")) {
            names.push_back(entry.path().filename().u8string());
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (const int number : cases) {
            expected.push_back(std::to_string(number) + ".ans");
            expected.push_back(std::to_string(number) + ".in");
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(read_bytes(folder() / "judge" / "1.ans"), "O\n");
    }

private:
    std::uintmax_t beats_so_far() const
    {
        std::error_code none;
        const std::uintmax_t size = fs::file_size(heartbeat(), none);
        return none ? 0 : size;
    }

    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> callers_variables_;
};

// A behaviour of the solution, and what check-cases makes of it.
struct Behaviour {
    const char* name;
    const char* options;     // before the solution
    std::vector<int> wrong;  // the cases whose verdict is not ok
    const char* verdict;
    bool beats = false;            // starts a process that beats until it is ended
    int mebibytes = 8;             // for the behaviours that take a number of MiB
    std::vector<int> cases = all;  // the cases of the judge folder
};

// A behaviour that runs into the time limit: on one case, which shows the
// verdict, where each case more would only wait out the limit again.
Behaviour times_out(const char* name, const char* options, bool beats = false, int mebibytes = 8)
{
    return {name, options, {1}, "time limit exceeded", beats, mebibytes, {1}};
}

void PrintTo(const Behaviour& behaviour, std::ostream* out)
{
    *out << behaviour.name;
}

class BehaviourTest : public CheckCasesTest, public testing::WithParamInterface<Behaviour> {
protected:
    void check_behaviour()
    {
        const Behaviour& behaviour = GetParam();
        for (const int number : all) {
            if (std::find(behaviour.cases.begin(), behaviour.cases.end(), number) ==
                behaviour.cases.end()) {
                fs::remove(folder() / "judge" / (std::to_string(number) + ".in"));
                fs::remove(folder() / "judge" / (std::to_string(number) + ".ans"));
            }
        }

        const Check check = run(behaviour.name, behaviour.options, behaviour.mebibytes);

        EXPECT_EQ(without_times(check.printed),
                  expected_lines(behaviour.wrong, behaviour.verdict, behaviour.cases))
            << check.printed;
        EXPECT_EQ(check.errors, "");
        EXPECT_EQ(check.status, behaviour.wrong.empty() ? 0 : 1);
        if (behaviour.beats) {
            expect_no_beat_after_the_run();
        }
        expect_nothing_left(behaviour.cases);
    }
};

TEST_P(BehaviourTest, GetsItsVerdictsAndLeavesNothing)
{
    check_behaviour();
}

const std::vector<Behaviour> behaviours = {
    {"right", "", {}, ""},
    // The judges' check with case_sensitive: letter for letter, word by word.
    {"lower-case", "", all, "wrong answer"},
    {"spaced", "", {}, ""},
    {"nul", "", all, "wrong answer"},
    {"silent", "", all, "no output"},
    {"crashes", "", all, "run-time error"},
    {"answers-then-crashes", "", all, "run-time error"},
    {"fails", "", all, "run-time error"},
    // A limit in a fraction of a second, where the run may end before the
    // solution has started.
    times_out("spins", "--time=0.5"),
    // A limit that leaves the solution time to start, on a busy machine
    // under Wine too, so that its beat shows that it ran and then ended.
    times_out("spins", "--time=1", true),
    // Asleep, it uses no processor time: the clock's limit ends it.
    times_out("sleeps", "--time=0.2", true),
    // What a solution starts ends with it, whether it ended in time or not.
    {"leaves-a-spinning-child", "", {}, "", true},
    // Output past the limit is dropped, and the solution runs on to its end,
    // as DOMjudge lets it: a limit of time or a run-time error comes first.
    times_out("floods", "--output=1 --time=0.3"),
    // Wine's pipes take 8 MiB in about half a second.
    {"spaces-out", "--output=9", {}, ""},
    {"spaces-out", "--output=8", all, "output limit exceeded"},
    {"spaces-out-and-fails", "--output=1", all, "run-time error", false, 2},
    // Run where no case is, a solution can neither read an answer nor spoil it.
    {"reads-the-answers", "", {1, 10}, "wrong answer"},
    {"leaves-a-file", "", {}, ""},
    {"keeps-to-its-own", "", {}, ""},
    {"takes-the-next-folders", "", {}, ""},
#ifdef _WIN32
    {"runs-undebugged", "", {}, ""},
#else
    times_out("spaces-out-and-sleeps", "--output=1 --time=0.2", false, 2),
    // Processor time is judged, not the clock's: 0.8 s asleep is ok at 0.5 s.
    // (Wine counts no processor time, and there the clock is judged.)
    {"sleeps-a-little", "--time=0.5", {}, ""},
    {"leaves-an-escaped-child", "", {}, "", true},
    // On every case: a solution ended in check-cases' own process group
    // leaves check-cases to run the next cases and give their verdicts.
    {"joins-its-parents-group", "--time=0.5", all, "time limit exceeded", true},
    // Two threads' processor time, past the limit within less of the clock.
    times_out("spins-in-two-threads", "--time=0.6"),
    times_out("limits-its-own-time", "--time=3"),
    {"answers-from-a-child", "", {}, ""},
    {"recurses-deeply", "", {}, ""},
    {"writes-a-large-file", "--output=1", all, "run-time error", false, 2},
    {"writes-a-large-file", "--output=3", {}, "", false, 2},
#endif
};

#ifndef _WIN32
// Memory as the system measures it where no cgroup is at hand, and as a
// memory cgroup does.
const std::vector<Behaviour> memory_behaviours = {
    {"takes-memory", "--memory=64", all, "memory limit exceeded"},
    {"takes-memory", "--memory=512", {}, ""},
    // Ended as soon as it holds too much, not left to take more until its
    // time is up, and with whatever it started.
    {"takes-memory-and-waits", "--time=5 --memory=64", all, "memory limit exceeded"},
    {"starts-a-child-that-takes-memory", "--time=5 --memory=64", all, "memory limit exceeded"},
    // A page that three processes share counts once.
    {"shares-memory-with-two-children", "--memory=256", {}, ""},
};

// The same without a cgroup, as where the system gives none.
class WithoutCgroupTest : public BehaviourTest {
protected:
    void SetUp() override
    {
        BehaviourTest::SetUp();
        set_variable("CHECK_CASES_CGROUP", "none");
    }
    void TearDown() override
    {
        unsetenv("CHECK_CASES_CGROUP");
        BehaviourTest::TearDown();
    }
};

TEST_P(WithoutCgroupTest, GetsItsVerdictsAndLeavesNothing)
{
    check_behaviour();
}

std::string behaviour_name(const testing::TestParamInfo<Behaviour>& instance);

INSTANTIATE_TEST_SUITE_P(CheckCasesMemory, BehaviourTest, testing::ValuesIn(memory_behaviours),
                         behaviour_name);
INSTANTIATE_TEST_SUITE_P(CheckCasesMemory, WithoutCgroupTest, testing::ValuesIn(memory_behaviours),
                         behaviour_name);
INSTANTIATE_TEST_SUITE_P(CheckCasesTime, WithoutCgroupTest,
                         testing::Values(times_out("spins-in-two-threads", "--time=0.6"),
                                         Behaviour{"sleeps-a-little", "--time=0.5", {}, ""},
                                         Behaviour{"leaves-an-escaped-child", "", {}, "", true}),
                         behaviour_name);
#endif

std::string behaviour_name(const testing::TestParamInfo<Behaviour>& instance)
{
    std::string name;
    for (const char* part : {instance.param.name, instance.param.options}) {
        for (const char* c = part; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                name += *c;
            }
        }
    }
    return name + (instance.param.mebibytes != 8 ? std::to_string(instance.param.mebibytes) : "");
}

INSTANTIATE_TEST_SUITE_P(CheckCases, BehaviourTest, testing::ValuesIn(behaviours), behaviour_name);

#ifdef _WIN32
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Windows ends a job's processes at its memory limit; Wine does not, and
// there the solution that takes 256 MiB of 64 is judged as if it had none.
TEST_F(CheckCasesTest, TheMemoryLimitWhereTheSystemEnforcesIt)
{
    const Check check = run("takes-memory", "--memory=64");
    if (under_wine()) {
        EXPECT_EQ(without_times(check.printed), expected_lines({}, ""))
            << "Wine now enforces the memory limit";
        std::cout << "Under Wine the memory limit is not enforced\n";
    } else {
        EXPECT_EQ(without_times(check.printed), expected_lines(all, "memory limit exceeded"));
    }
    expect_nothing_left();
}
#endif

// A solution whose name has letters outside the ANSI code pages, in a
// folder named so too, as given on the command line.
TEST_F(CheckCasesTest, ASolutionNamedInAnyLetters)
{
    const fs::path folder_of_its_own = folder() / fs::u8path("ünïcödé ✓");
    fs::create_directory(folder_of_its_own);
    const fs::path solution = folder_of_its_own / fs::u8path("solü.exe");
    fs::copy_file(test_solution, solution);
    const Check check = run_check(quoted_path(solution));
    EXPECT_EQ(without_times(check.printed), expected_lines({}, "")) << check.errors;
    EXPECT_EQ(check.status, 0);
    fs::remove_all(folder_of_its_own);
    expect_nothing_left();
}

// A run that can't be made: no verdicts, one line on standard error, and
// status 2.
struct Unusable {
    const char* name;
    std::string command_line;
    std::string error;  // the line, or its start where it ends with '*'
    std::string redirections = "";
};

void PrintTo(const Unusable& unusable, std::ostream* out)
{
    *out << unusable.name;
}

class UnusableTest : public CheckCasesTest, public testing::WithParamInterface<Unusable> {};

TEST_P(UnusableTest, StopsWithOneErrorLine)
{
    const fs::path judge = folder() / "judge";
    const std::string name = GetParam().name;
    if (name == "NoJudgeFolder") {
        fs::remove_all(judge);
    } else if (name == "EmptyJudgeFolder") {
        fs::remove_all(judge);
        fs::create_directory(judge);
    } else if (name == "AnInputWithoutAnswer") {
        write_bytes(judge / "3.in", "()\n");
    } else if (name == "AnAnswerWithoutInput") {
        write_bytes(judge / "3.ans", "O\n");
    } else if (name == "AnAnswerThatIsAFolder") {
        fs::remove(judge / "2.ans");
        fs::create_directory(judge / "2.ans");
    } else if (name == "AScriptWithoutInterpreter") {
        write_bytes(folder() / "script", "echo O\n");
        fs::permissions(folder() / "script", fs::perms::owner_all);
    } else if (name == "ABrokenProgram") {
        write_bytes(folder() / "broken.exe", std::string("\x7f"
                                                         "ELF\x02\x01\x01",
                                                         7) +
                                                 std::string(64, '\0'));
        fs::permissions(folder() / "broken.exe", fs::perms::owner_all);
    } else if (name == "AnInterpreterLineWithACarriageReturn") {
        write_bytes(folder() / "crlf.sh", "#!/bin/sh\r\necho O\r\n");
        fs::permissions(folder() / "crlf.sh", fs::perms::owner_all);
    } else if (name == "AScriptThatMayNotRun") {
        write_bytes(folder() / "right.py", "print('O')\n");
    } else if (name == "APackageWithoutCases") {
        fs::create_directories(folder() / "package" / "data" / "secret");
#ifndef _WIN32
    } else if (name == "APipeForAnInput") {
        ASSERT_EQ(mkfifo((judge / "3.in").c_str(), 0600), 0);
        write_bytes(judge / "3.ans", "O\n");
#endif
    }
    const Check check = run_check(GetParam().command_line, GetParam().redirections);

    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(check.printed, "") << "no verdicts";
    const std::string& error = GetParam().error;
    if (!error.empty() && error.back() == '*') {
        EXPECT_EQ(check.errors.rfind(error.substr(0, error.size() - 1), 0), 0U) << check.errors;
        EXPECT_EQ(check.errors.find('\n'), check.errors.size() - 1) << check.errors;
    } else {
        EXPECT_EQ(check.errors, error + line_end);
    }
    EXPECT_TRUE(fs::is_empty(temp()));
}

const std::string usage_line =
    "check-cases: usage: check-cases [--time=SECONDS] [--memory=MIB] [--output=MIB] "
    "[--cases=PATH] {SOLUTION [SECONDS] | -- COMMAND [ARGUMENT...]}";
const std::string solution = quoted_path(test_solution);

std::string no_seconds(const std::string& word)
{
    return "check-cases: '" + word +
           "' is no time limit in seconds, from 0.001 to 3600; a command with its arguments goes "
           "after --";
}

const std::vector<Unusable> unusables = {
    {"NoArguments", "", usage_line},
    {"ALimitOfNothing", solution + " 0", no_seconds("0")},
    {"ALimitWithItsUnit", solution + " 2s", no_seconds("2s")},
    {"ANegativeLimit", solution + " -1", no_seconds("-1")},
    {"ACommandWithoutItsDashes", "python3 right.py", no_seconds("right.py")},
    {"ATimeLimitOfNothing", "--time=0 " + solution, usage_line},
    {"NoCommandAfterTheDashes", "--", usage_line},
    {"ACommandNotOnThePath", "-- no-such-command-anywhere",
     "check-cases: no-such-command-anywhere: not found on PATH"},
    {"APackageWithoutCases", "--cases=package " + solution,
     "check-cases: " + (fs::path("package") / "data").u8string() +
         ": no cases in data/sample or data/secret"},
    {"AMemoryLimitOfNothing", "--memory=0 " + solution, usage_line},
    {"AnUnknownOption", "--stack=8 " + solution, usage_line},
    {"TwoSolutions", solution + " " + solution, no_seconds(test_solution.u8string())},
    {"NoJudgeFolder", solution, "check-cases: judge: *"},
    {"EmptyJudgeFolder", solution, "check-cases: judge: no cases in it, as N.in beside N.ans"},
    {"AnInputWithoutAnswer", solution,
     "check-cases: " + judge_prefix + "3.in: an input without its answer"},
    {"AnAnswerWithoutInput", solution,
     "check-cases: " + judge_prefix + "3.ans: an answer without its input"},
    {"AnAnswerThatIsAFolder", solution,
     "check-cases: " + judge_prefix + "2.ans: not a regular file"},
    {"AMissingSolution", "missing.exe", "check-cases: missing.exe: *"},
    {"ABrokenProgram", "broken.exe", "check-cases: broken.exe: *"},
#ifndef _WIN32
    {"AMissingSolutionsReason", "./missing", "check-cases: ./missing: No such file or directory"},
    {"AFolderForASolution", "judge", "check-cases: judge: Permission denied"},
    {"AScriptWithoutInterpreter", "./script", "check-cases: ./script: Exec format error"},
    {"AnInterpreterLineWithACarriageReturn", "./crlf.sh",
     "check-cases: ./crlf.sh: its interpreter line ends in a carriage return: a Windows line end"},
    {"AScriptThatMayNotRun", "./right.py",
     "check-cases: ./right.py: Permission denied; a script that may not be run goes after -- with "
     "its interpreter, as in: check-cases -- python3 FILE"},
    {"APipeForAnInput", solution, "check-cases: judge/3.in: not a regular file"},
    {"StandardInputClosed", solution, "check-cases: standard input: closed", "<&-"},
    {"StandardOutputFull", solution, "check-cases: standard output: *", ">/dev/full"},
#endif
};

INSTANTIATE_TEST_SUITE_P(CheckCases, UnusableTest, testing::ValuesIn(unusables),
                         [](const testing::TestParamInfo<Unusable>& instance) {
                             return std::string(instance.param.name);
                         });

#ifndef _WIN32

// Whether this user may make a memory cgroup, as check-cases does: one of
// version 1 under its own, or one of version 2 whose parent offers memory.
bool memory_cgroup_at_hand()
{
    std::ifstream groups("/proc/self/cgroup");
    for (std::string line; std::getline(groups, line);) {
        const std::size_t second = line.find(':', line.find(':') + 1);
        const std::string controllers =
            line.substr(line.find(':') + 1, second - line.find(':') - 1);
        const std::string path = line.substr(second + 1);
        std::string folder;
        if (controllers == "memory") {
            folder = "/sys/fs/cgroup/memory" + path;
        } else if (controllers.empty()) {
            for (const char* mount : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
                if (read_bytes(std::string(mount) + path + "/cgroup.subtree_control")
                        .find("memory") != std::string::npos) {
                    folder = mount + path;
                }
            }
        }
        const std::string trial = folder + "/check-cases-test-" + std::to_string(getpid());
        if (!folder.empty() && mkdir(trial.c_str(), 0755) == 0) {
            rmdir(trial.c_str());
            return true;
        }
    }
    return false;
}

// check-cases started straight from here, with COMMAND after it.
struct Started {
    pid_t pid;
};

Started start(const std::vector<std::string>& arguments, const fs::path& folder,
              const fs::path& output, bool one_processor = false, int open_descriptor = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (open_descriptor >= 0) {
            // Left open for check-cases, as a careless caller leaves one.
            dup2(open("/dev/null", O_RDONLY), open_descriptor);
        }
        if (one_processor) {
            // The first processor this process may use, and no other.
            cpu_set_t allowed;
            CPU_ZERO(&allowed);
            sched_getaffinity(0, sizeof allowed, &allowed);
            int first = 0;
            while (!CPU_ISSET(first, &allowed)) {
                ++first;
            }
            CPU_ZERO(&allowed);
            CPU_SET(first, &allowed);
            sched_setaffinity(0, sizeof allowed, &allowed);
        }
        if (chdir(folder.c_str()) != 0 || freopen(output.c_str(), "w", stdout) == nullptr) {
            _exit(126);
        }
        std::vector<std::string> words{check_cases.string()};
        std::vector<char*> argv;
        argv.reserve(words.size() + arguments.size() + 1);
        words.insert(words.end(), arguments.begin(), arguments.end());
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return {pid};
}

TEST_F(CheckCasesTest, ASignalEndsTheRunBeforeCheckCasesGoes)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        std::filesystem::remove(heartbeat());
        const Started started =
            start({"--time=60", "--", test_solution.string(), "spins", heartbeat().string()},
                  folder(), root_path("out"));
        // Once the solution beats, it runs.
        for (int i = 0; i < 1000 && !fs::exists(heartbeat()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(fs::exists(heartbeat())) << "the solution never started";
        kill(started.pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        expect_no_beat_after_the_run();
        expect_nothing_left();
    }
}

// A solution that signals check-cases: the check ends as the signal says,
// with the run ended and nothing left.
TEST_F(CheckCasesTest, ASignalFromTheSolutionLeavesNothing)
{
    const Started started =
        start({"--", test_solution.string(), "stops-the-check", heartbeat().string()}, folder(),
              root_path("out"));
    int status = 0;
    ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1) << "status " << status;
    expect_no_beat_after_the_run();
    expect_nothing_left();
}

TEST_F(CheckCasesTest, IgnoredChildSignalsStillTellACrash)
{
    // As a caller that ignores SIGCHLD leaves it to the programs it starts.
    const fs::path printed = root_path("printed");
    const int status = run_command(
        "cd " + quoted_path(folder()) + " && env --ignore-signal=CHLD " + quoted_path(check_cases) +
        " -- " + solution_command("answers-then-crashes") + " >" + quoted_path(printed));

    EXPECT_EQ(status, 1);
    EXPECT_EQ(without_times(read_bytes(printed)), expected_lines(all, "run-time error"));
}

// Three checks at once on one processor, each solution needing 0.2 s of
// processor time: each is ok at 0.4 s, which the clock passes, with room
// on the clock for other tests on that processor.
TEST_F(CheckCasesTest, ChecksSharingAProcessorAreJudgedByTheirOwnTime)
{
    std::vector<Started> checks;
    for (int i = 0; i < 3; ++i) {
        const Started started = start({"--time=0.4", "--", test_solution.string(), "spins-a-fifth"},
                                      folder(), root_path("out" + std::to_string(i)),
                                      /*one_processor=*/true);
        checks.push_back(started);
    }
    for (int i = 0; i < 3; ++i) {
        int status = 0;
        ASSERT_EQ(waitpid(checks[static_cast<std::size_t>(i)].pid, &status, 0),
                  checks[static_cast<std::size_t>(i)].pid);
        const std::string printed = read_bytes(root_path("out" + std::to_string(i)));
        EXPECT_EQ(without_times(printed), expected_lines({}, "")) << printed;
    }
    expect_nothing_left();
}

// Each line's time, and the summary's slowest case, from what the solution
// used: a case where it spins 0.3 s of processor time is the slowest.
TEST_F(CheckCasesTest, ShowsEachCasesTimeAndTheSlowest)
{
    write_case("2", "(\n", "X\n");
    const Check check = run("spins-a-little");
    EXPECT_EQ(check.status, 0);
    const std::regex line("judge/(1|2|10)[.]in: ok, 0[.]([3-9])[0-9] s\n");
    std::smatch found;
    std::string rest = check.printed;
    int lines = 0;
    while (std::regex_search(rest, found, line)) {
        ++lines;
        rest = found.suffix();
    }
    EXPECT_EQ(lines, 3) << check.printed;
    EXPECT_TRUE(std::regex_search(
        check.printed,
        std::regex("\n3 of 3 ok; the slowest, judge/(1|2|10)[.]in, 0[.][3-9][0-9] s\n$")))
        << check.printed;
}

// A solution's standard error reaches check-cases' own up to a bound.
TEST_F(CheckCasesTest, KeepsABoundedPartOfTheSolutionsErrors)
{
    const Check check = run("floods-its-errors", "", 64);
    EXPECT_EQ(without_times(check.printed), expected_lines({}, ""));
    EXPECT_GT(check.errors.size(), 0U);
    EXPECT_LE(check.errors.size(), 3U * 64 * 1024) << "64 KiB a case at most";
}

// The cases of a problem package's folder: its samples, then its secret
// cases, each group's folder in the order of its name.
TEST_F(CheckCasesTest, ChecksTheCasesOfAPackage)
{
    const fs::path data = folder() / "package" / "data";
    fs::create_directories(data / "sample");
    fs::create_directories(data / "secret" / "group");
    write_bytes(data / "sample" / "1.in", "()\n");
    write_bytes(data / "sample" / "1.ans", "O\n");
    write_bytes(data / "secret" / "2.in", "(\n");
    write_bytes(data / "secret" / "2.ans", "X\n");
    write_bytes(data / "secret" / "group" / "3.in", "{}\n");
    write_bytes(data / "secret" / "group" / "3.ans", "O\n");
    const Check check = run("right", "--cases=package");
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_EQ(without_times(check.printed),
              "package/data/sample/1.in: ok\npackage/data/secret/2.in: ok\n"
              "package/data/secret/group/3.in: ok\n3 of 3 ok\n");

    // The same from the package's zip, its cases named by their paths in it.
    ASSERT_EQ(run_command("cd " + quoted_path(folder() / "package") +
                          " && cmake -E tar cf ../package.zip --format=zip data"),
              0);
    fs::remove_all(folder() / "package");
    const Check zipped = run("right", "--cases=package.zip");
    EXPECT_EQ(zipped.status, 0) << zipped.errors;
    EXPECT_EQ(without_times(zipped.printed),
              "package.zip/data/sample/1.in: ok\npackage.zip/data/secret/2.in: ok\n"
              "package.zip/data/secret/group/3.in: ok\n3 of 3 ok\n");
    fs::remove(folder() / "package.zip");
    expect_nothing_left();
}

// A command's arguments that name a file here reach it as full paths, so
// that a script beside the judge folder runs from the run's own folder.
TEST_F(CheckCasesTest, ACommandsFilesAreFoundFromTheRunsFolder)
{
    write_bytes(folder() / "right.sh",
                "#!/bin/sh\nread line\n[ \"$line\" = \"(\" ] && echo X || echo O\n");
    const Check check = run_check("-- sh right.sh");
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_EQ(without_times(check.printed), expected_lines({}, ""));
    fs::remove(folder() / "right.sh");
    expect_nothing_left();
}

// A memory cgroup counts pages held in a memfd, mapped or not, where the
// system gives one; where it gives none, check-cases can't see them.
TEST_F(CheckCasesTest, MemoryInAMemfdCountsWhereACgroupMeasures)
{
    // Files, a memfd's too, may be as large as the output limit.
    const Check measured = run("holds-memory-in-a-memfd", "--memory=64 --output=300");
    set_variable("CHECK_CASES_CGROUP", "none");
    const Check unmeasured = run("holds-memory-in-a-memfd", "--memory=64 --output=300");
    unsetenv("CHECK_CASES_CGROUP");
    EXPECT_EQ(without_times(unmeasured.printed), expected_lines({}, ""));
    if (!memory_cgroup_at_hand()) {
        GTEST_SKIP() << "no memory cgroup for this user";
    }
    EXPECT_EQ(without_times(measured.printed), expected_lines(all, "memory limit exceeded"));
}

TEST_F(CheckCasesTest, TwoChecksAtOnceKeepToThemselves)
{
    const Started first = start({test_solution.string()}, folder(), root_path("first"));
    const Started second = start({test_solution.string()}, folder(), root_path("second"));
    for (const Started& started : {first, second}) {
        int status = 0;
        ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(without_times(read_bytes(root_path("first"))), expected_lines({}, ""));
    EXPECT_EQ(without_times(read_bytes(root_path("second"))), expected_lines({}, ""));
    expect_nothing_left();
}

TEST_F(CheckCasesTest, CompareTheOutputAsItComes)
{
    // 64 MiB of output, in memory, would show in check-cases' own.
    const Started started = start(
        {"--output=65", "--", test_solution.string(), "spaces-out", heartbeat().string(), "64"},
        folder(), root_path("out"));
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(started.pid, &status, 0, &usage), started.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "kilobytes at most, check-cases and the solution";
}

// A descriptor that check-cases' caller left open does not reach the
// solution, which answers wrong where it has one.
TEST_F(CheckCasesTest, TheSolutionHasNoDescriptorButTheStandardThree)
{
    const Started started =
        start({"--", test_solution.string(), "keeps-to-its-own"}, folder(), root_path("out"),
              /*one_processor=*/false, /*open_descriptor=*/100);
    int status = 0;
    ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
    EXPECT_EQ(without_times(read_bytes(root_path("out"))), expected_lines({}, ""));
    expect_nothing_left();
}
TEST_F(CheckCasesTest, AMissingTempFolderIsAnError)
{
    set_variable("TMPDIR", (root_path("missing")).string());
    const Check check = run("right");
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(check.printed, "");
    EXPECT_EQ(check.errors,
              "check-cases: " + root_path("missing").string() + ": No such file or directory\n");
}

#endif

}  // namespace
