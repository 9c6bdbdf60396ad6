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
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "read_bytes.hpp"
#include "run_command.hpp"

#ifdef _WIN32
#include <iostream>
#endif

#ifndef _WIN32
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

void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Check {
    int status;
    std::string printed;
    std::string errors;
};

// What check-cases prints where the cases numbered in WRONG get VERDICT and
// the others ok, the summary last.
std::string expected_lines(const std::vector<int>& wrong, const std::string& verdict)
{
    std::string lines;
    int ok = 0;
    for (const int number : {1, 2, 10}) {
        const bool is_wrong = std::find(wrong.begin(), wrong.end(), number) != wrong.end();
        lines += judge_prefix;
        lines += std::to_string(number) + ".in: " + (is_wrong ? verdict : "ok") + line_end;
        ok += is_wrong ? 0 : 1;
    }
    return lines + std::to_string(ok) + " of 3 ok" + line_end;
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
            set_variable(variable, temp().u8string());
        }
        set_variable("CHECK_CASES_TEST_HEARTBEAT", heartbeat().u8string());
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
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

    // Runs check-cases in folder() with the test solution behaving as
    // BEHAVIOUR, and the command line's ARGUMENTS after the solution.
    Check run(const std::string& behaviour, const std::string& arguments = "",
              const std::string& options = "", const std::string& redirections = "") const
    {
        set_variable("CHECK_CASES_TEST_SOLUTION", behaviour);
        return run_check(options + " " + quoted_path(test_solution) + " " + arguments,
                         redirections);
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
    // folder it was run in, or in the judge folder.
    void expect_nothing_left() const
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
        EXPECT_EQ(names,
                  (std::vector<std::string>{"1.ans", "1.in", "10.ans", "10.in", "2.ans", "2.in"}));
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
};

// A behaviour of the solution, and what check-cases makes of it.
struct Behaviour {
    const char* name;
    const char* arguments;   // after the solution: the time limit
    const char* options;     // before it
    std::vector<int> wrong;  // the cases whose verdict is not ok
    const char* verdict;
    bool beats = false;  // starts a process that beats until it is ended
};

void PrintTo(const Behaviour& behaviour, std::ostream* out)
{
    *out << behaviour.name;
}

class BehaviourTest : public CheckCasesTest, public testing::WithParamInterface<Behaviour> {};

TEST_P(BehaviourTest, GetsItsVerdictsAndLeavesNothing)
{
    const Behaviour& behaviour = GetParam();

    const Check check = run(behaviour.name, behaviour.arguments, behaviour.options);

    EXPECT_EQ(check.printed, expected_lines(behaviour.wrong, behaviour.verdict));
    EXPECT_EQ(check.errors, "");
    EXPECT_EQ(check.status, behaviour.wrong.empty() ? 0 : 1);
    if (behaviour.beats) {
        expect_no_beat_after_the_run();
    }
    expect_nothing_left();
}

const std::vector<Behaviour> behaviours = {
    {"right", "", "", {}, ""},
    // The judges' check with case_sensitive: letter for letter, word by word.
    {"lower-case", "", "", {1, 2, 10}, "wrong answer"},
    {"spaced", "", "", {}, ""},
    {"nul", "", "", {1, 2, 10}, "wrong answer"},
    {"crashes", "", "", {1, 2, 10}, "run-time error"},
    {"answers-then-crashes", "", "", {1, 2, 10}, "run-time error"},
    {"fails", "", "", {1, 2, 10}, "run-time error"},
    // A limit in a fraction of a second, where the run may end before the
    // solution has started.
    {"spins", "0.5", "", {1, 2, 10}, "time limit exceeded"},
    // A limit that leaves the solution time to start, on a busy machine
    // under Wine too, so that its beat shows that it ran and then ended.
    {"spins", "2", "", {1, 2, 10}, "time limit exceeded", true},
    {"sleeps", "2", "", {1, 2, 10}, "time limit exceeded", true},
    // What a solution starts ends with it, whether it ended in time or not.
    {"leaves-a-spinning-child", "", "", {}, "", true},
    {"floods", "", "--output=1", {1, 2, 10}, "output limit exceeded"},
    // Wine's pipes take 8 MiB in about half a second.
    {"spaces-out", "10", "--output=9", {}, ""},
    {"spaces-out", "10", "--output=8", {1, 2, 10}, "output limit exceeded"},
    // Run where no case is, a solution can neither read an answer nor spoil it.
    {"reads-the-answers", "", "", {1, 10}, "wrong answer"},
    {"leaves-a-file", "", "", {}, ""},
#ifndef _WIN32
    {"leaves-an-escaped-child", "", "", {}, "", true},
    {"joins-its-parents-group", "0.5", "", {1, 2, 10}, "time limit exceeded", true},
    {"takes-memory", "", "--memory=64", {1, 2, 10}, "memory limit exceeded"},
    {"takes-memory", "", "--memory=512", {}, ""},
    // Ended as soon as it holds too much, not left to take more until its
    // time is up, and with whatever it started.
    {"takes-memory-and-waits", "5", "--memory=64", {1, 2, 10}, "memory limit exceeded"},
    {"starts-a-child-that-takes-memory", "5", "--memory=64", {1, 2, 10}, "memory limit exceeded"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Solution, BehaviourTest, testing::ValuesIn(behaviours),
                         [](const testing::TestParamInfo<Behaviour>& instance) {
                             std::string name;
                             for (const char* part : {instance.param.name, instance.param.arguments,
                                                      instance.param.options}) {
                                 for (const char* c = part; *c != '\0'; ++c) {
                                     if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                                         name += *c;
                                     }
                                 }
                             }
                             return name;
                         });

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
    const Check check = run("takes-memory", "", "--memory=64");
    if (under_wine()) {
        EXPECT_EQ(check.printed, expected_lines({}, "")) << "Wine now enforces the memory limit";
        std::cout << "Under Wine the memory limit is not enforced\n";
    } else {
        EXPECT_EQ(check.printed, expected_lines({1, 2, 10}, "memory limit exceeded"));
    }
    expect_nothing_left();
}
#endif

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
#ifndef _WIN32
    } else if (name == "APipeForAnInput") {
        ASSERT_EQ(mkfifo((judge / "3.in").c_str(), 0600), 0);
        write_bytes(judge / "3.ans", "O\n");
#endif
    }
    set_variable("CHECK_CASES_TEST_SOLUTION", "right");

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
    "check-cases: usage: check-cases [--memory=MIB] [--output=MIB] SOLUTION [SECONDS], in the "
    "folder that holds judge";
const std::string solution = quoted_path(test_solution);

const std::vector<Unusable> unusables = {
    {"NoArguments", "", usage_line},
    {"ALimitOfNothing", solution + " 0", usage_line},
    {"ALimitWithItsUnit", solution + " 2s", usage_line},
    {"ANegativeLimit", solution + " -1", usage_line},
    {"AMemoryLimitOfNothing", "--memory=0 " + solution, usage_line},
    {"AnUnknownOption", "--stack=8 " + solution, usage_line},
    {"TwoSolutions", solution + " " + solution, usage_line},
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
    {"APipeForAnInput", solution, "check-cases: judge/3.in: not a regular file"},
    {"StandardInputClosed", solution, "check-cases: standard input: closed", "<&-"},
    {"StandardOutputFull", solution, "check-cases: standard output: *", ">/dev/full"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Check, UnusableTest, testing::ValuesIn(unusables),
                         [](const testing::TestParamInfo<Unusable>& instance) {
                             return std::string(instance.param.name);
                         });

#ifndef _WIN32

// check-cases started straight from here, with COMMAND after it.
struct Started {
    pid_t pid;
};

Started start(const std::vector<std::string>& arguments, const fs::path& folder,
              const fs::path& output)
{
    const pid_t pid = fork();
    if (pid == 0) {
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
        set_variable("CHECK_CASES_TEST_SOLUTION", "spins");
        const Started started = start({test_solution.string(), "60"}, folder(), root_path("out"));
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

TEST_F(CheckCasesTest, IgnoredChildSignalsStillTellACrash)
{
    set_variable("CHECK_CASES_TEST_SOLUTION", "answers-then-crashes");

    // As a caller that ignores SIGCHLD leaves it to the programs it starts.
    const fs::path printed = root_path("printed");
    const int status = run_command("cd " + quoted_path(folder()) + " && env --ignore-signal=CHLD " +
                                   quoted_path(check_cases) + " " + quoted_path(test_solution) +
                                   " >" + quoted_path(printed));

    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_bytes(printed), expected_lines({1, 2, 10}, "run-time error"));
}

TEST_F(CheckCasesTest, TwoChecksAtOnceKeepToThemselves)
{
    set_variable("CHECK_CASES_TEST_SOLUTION", "right");
    const Started first = start({test_solution.string()}, folder(), root_path("first"));
    const Started second = start({test_solution.string()}, folder(), root_path("second"));
    for (const Started& started : {first, second}) {
        int status = 0;
        ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(read_bytes(root_path("first")), expected_lines({}, ""));
    EXPECT_EQ(read_bytes(root_path("second")), expected_lines({}, ""));
    expect_nothing_left();
}

TEST_F(CheckCasesTest, CompareTheOutputAsItComes)
{
    // 64 MiB of output, in memory, would show in check-cases' own.
    set_variable("CHECK_CASES_TEST_SOLUTION", "spaces-out");
    set_variable("CHECK_CASES_TEST_MEBIBYTES", "64");
    const Started started =
        start({"--output=65", test_solution.string()}, folder(), root_path("out"));
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(started.pid, &status, 0, &usage), started.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_LT(usage.ru_maxrss, 32 * 1024) << "kilobytes at most, check-cases and the solution";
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
