// Runs the built program in fresh folders and checks the files it leaves.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "expected_cases.hpp"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

// Text mode writes the platform's own line end.
#ifdef _WIN32
const std::string line_end = "\r\n";
#else
const std::string line_end = "\n";
#endif

std::string read_bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string quoted(const fs::path& path)
{
    return '"' + path.string() + '"';
}

std::string in_name(int case_number)
{
    return "." + std::to_string(case_number) + ".in";
}

std::string out_name(int case_number)
{
    return "." + std::to_string(case_number) + ".out";
}

std::vector<std::string> case_file_names()
{
    std::vector<std::string> names;
    for (int number = 1; number <= 10; ++number) {
        names.push_back(in_name(number));
        names.push_back(out_name(number));
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Outcome {
    int status;
    std::string printed;
    std::string errors;
};

// Each test gets a folder of its own to run the program in, with its console
// captured beside that folder.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        program_ = fs::absolute(BRACKET_CASES_PROGRAM_NAME);
        ASSERT_TRUE(fs::exists(program_)) << program_;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("bracket-cases-" + std::string(test->name()) + "-" +
                                             std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        fs::create_directories(folder());
        previous_folder_ = fs::current_path();
    }

    void TearDown() override
    {
        fs::current_path(previous_folder_);
        fs::remove_all(root_);
    }

    fs::path folder() const { return root_ / "run"; }

    Outcome run_program() const
    {
        const fs::path printed = root_ / "stdout.txt";
        const fs::path errors = root_ / "stderr.txt";
        std::string command =
            quoted(program_) + " ignored-argument >" + quoted(printed) + " 2>" + quoted(errors);
#ifdef _WIN32
        // cmd /c drops the outer quotes of a line that holds several.
        command = '"' + command + '"';
#endif
        fs::current_path(folder());
        const int result = std::system(command.c_str());
        fs::current_path(previous_folder_);
#ifdef _WIN32
        const int status = result;
#else
        const int status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
#endif
        return {status, read_bytes(printed), read_bytes(errors)};
    }

    std::vector<std::string> files_in_folder() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The bytes of the twenty case files, in the order of case_file_names().
    std::vector<std::string> case_file_contents() const
    {
        std::vector<std::string> contents;
        for (const std::string& name : case_file_names()) {
            contents.push_back(read_bytes(folder() / name));
        }
        return contents;
    }

    // A failed run says so in one line naming the file and the reason, and prints nothing else.
    void expect_failure_on(const Outcome& run, const std::string& file_name) const
    {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.printed, "");
        const std::string prefix = "bracket-cases: " + file_name + ": ";
        EXPECT_EQ(run.errors.rfind(prefix, 0), 0U) << run.errors;
        EXPECT_GT(run.errors.size(), prefix.size() + line_end.size()) << "no reason given";
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_EQ(run.errors.back(), '\n');
    }

private:
    fs::path program_;
    fs::path root_;
    fs::path previous_folder_;
};

TEST_F(ProgramTest, WritesTheTwentyCaseFilesSilently)
{
    const Outcome run = run_program();

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.printed, "");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(files_in_folder(), case_file_names());
}

TEST_F(ProgramTest, WritesFiveValidAndFiveInvalidCasesOfOneLineEach)
{
    ASSERT_EQ(run_program().status, 0);

    int valid_cases = 0;
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE("case " + std::to_string(number));
        const std::string input = read_bytes(folder() / in_name(number));
        const std::string answer = read_bytes(folder() / out_name(number));
        ASSERT_EQ(input.size(), 10 + line_end.size());
        ASSERT_EQ(input.substr(10), line_end);
        const std::string text = input.substr(0, 10);
        EXPECT_EQ(text.find_first_not_of("()[]{}"), std::string::npos) << text;
        ASSERT_TRUE(answer == "O" + line_end || answer == "X" + line_end) << answer;
        const bool valid = answer[0] == 'O';
        EXPECT_EQ(valid, is_correctly_nested(text)) << text;
        valid_cases += valid ? 1 : 0;
    }
    EXPECT_EQ(valid_cases, 5);
}

TEST_F(ProgramTest, WritesTheSameCasesOnEveryPlatform)
{
    ASSERT_EQ(run_program().status, 0);

    for (int number = 1; number <= 10; ++number) {
        const ExpectedCase& expected = expected_cases[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(read_bytes(folder() / in_name(number)), expected.text + line_end);
        EXPECT_EQ(read_bytes(folder() / out_name(number)), expected.letter + line_end);
    }
}

TEST_F(ProgramTest, TwoRunsWriteIdenticalFiles)
{
    ASSERT_EQ(run_program().status, 0);
    const std::vector<std::string> first_run = case_file_contents();

    ASSERT_EQ(run_program().status, 0);
    EXPECT_EQ(case_file_contents(), first_run);
}

TEST_F(ProgramTest, ReplacesCaseFilesAndLeavesOtherFilesAlone)
{
    const std::string stale = "a stale case that is longer than any new one\n";
    write_bytes(folder() / ".1.in", stale);
    write_bytes(folder() / ".10.out", stale);
    write_bytes(folder() / ".11.in", stale);
    write_bytes(folder() / "1.in", stale);
    write_bytes(folder() / "notes.txt", stale);

    ASSERT_EQ(run_program().status, 0);

    EXPECT_EQ(read_bytes(folder() / ".1.in"), expected_cases[0].text + line_end);
    EXPECT_EQ(read_bytes(folder() / ".10.out"), expected_cases[9].letter + line_end);
    for (const char* other : {".11.in", "1.in", "notes.txt"}) {
        EXPECT_EQ(read_bytes(folder() / other), stale) << other;
    }
    EXPECT_EQ(files_in_folder().size(), 20U + 3U);
}

TEST_F(ProgramTest, FailsOnAFolderInThePlaceOfTheFirstCaseFile)
{
    fs::create_directory(folder() / ".1.in");

    const Outcome run = run_program();

    expect_failure_on(run, ".1.in");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{".1.in"});
}

TEST_F(ProgramTest, FailsWhenTheLastCaseFileCannotBeWritten)
{
#ifndef __linux__
    GTEST_SKIP() << "needs /dev/full";
#else
    fs::create_symlink("/dev/full", folder() / ".10.out");

    const Outcome run = run_program();

    expect_failure_on(run, ".10.out");
    EXPECT_EQ(run.errors, "bracket-cases: .10.out: No space left on device\n");
#endif
}

}  // namespace
