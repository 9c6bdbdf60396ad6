// Runs the built program in fresh folders and checks the files it leaves.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "expected_cases.hpp"
#include "read_bytes.hpp"
#include "run_command.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Text mode writes the platform's own line end.
#ifdef _WIN32
const std::string line_end = "\r\n";
#else
const std::string line_end = "\n";
#endif

#ifdef _WIN32
// Links to /dev/full that the build of these tests makes in their working
// folder (see tests/CMakeLists.txt): for each case file name N, a folder N
// holding only a link N, and a link standard-error. Under Wine, a Windows
// program can neither make a link to a device of the host nor remove one.
const fs::path full_device_links = "full-device";
#endif

void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string in_name(int case_number)
{
    return "." + std::to_string(case_number) + ".in";
}

std::string out_name(int case_number)
{
    return "." + std::to_string(case_number) + ".out";
}

struct CaseFile {
    std::string name;
    std::string contents;
};

// The twenty files of a run, with their contents, in the order they are written.
std::vector<CaseFile> expected_case_files()
{
    std::vector<CaseFile> files;
    for (int number = 1; number <= 10; ++number) {
        const ExpectedCase& expected = expected_cases[static_cast<std::size_t>(number - 1)];
        files.push_back({in_name(number), expected.text + line_end});
        files.push_back({out_name(number), expected.letter + line_end});
    }
    return files;
}

std::vector<std::string> case_file_names()
{
    std::vector<std::string> names;
    for (const CaseFile& file : expected_case_files()) {
        names.push_back(file.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What stands in the place of a case file, and stops the run there.
enum class Obstacle { folder, full_device };

// The reason the platform's runtime gives for failing on `obstacle`.
std::string reason_for(Obstacle obstacle)
{
    if (obstacle == Obstacle::full_device) {
        return "No space left on device";
    }
#ifdef _WIN32
    return "Permission denied";
#else
    return "Is a directory";
#endif
}

struct Outcome {
    int status;
    std::string printed;
    std::string errors;
};

// Each test gets a folder of its own to run the program in, with its console
// captured beside that folder. The test itself never changes its current
// folder: the command that runs the program does.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        program_ = fs::absolute(BRACKET_CASES_PROGRAM_NAME);
        ASSERT_TRUE(fs::exists(program_)) << program_.u8string();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = fs::temp_directory_path() /
                ("bracket-cases-" + name + "-" + std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        folder_ = root_ / "run";
        fs::create_directories(folder_);
    }

    // Never throws, whatever SetUp managed: an empty path removes nothing.
    // Of a full-device folder that the build made, only the files that the
    // run wrote go: under Wine, removing a link to a device never returns.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        for (const CaseFile& file : expected_case_files()) {
            if (prepared_obstacle_.empty() || file.name == prepared_obstacle_) {
                break;
            }
            fs::remove(folder_ / file.name, ignored);
        }
    }

    const fs::path& folder() const { return folder_; }

    // Runs in a folder that holds only a link named `file_name` to
    // /dev/full, in place of the fresh folder.
    void run_in_full_device_folder(const std::string& file_name)
    {
#ifdef _WIN32
        const fs::path prepared = fs::absolute(full_device_links / file_name);
        ASSERT_TRUE(fs::is_directory(prepared))
            << prepared.u8string() << " is made by the build of the program's tests";
        folder_ = prepared;
        prepared_obstacle_ = file_name;
#else
        folder_ = root_ / "full-device";
        fs::create_directory(folder_);
        fs::create_symlink("/dev/full", folder_ / file_name);
#endif
    }

    // A link to /dev/full, for the program's standard error.
    fs::path full_device_link() const
    {
#ifdef _WIN32
        return fs::absolute(full_device_links / "standard-error");
#else
        fs::path link = root_ / "standard-error";
        fs::create_symlink("/dev/full", link);
        return link;
#endif
    }

    // Runs the program in folder(), through the emulator where one runs the
    // tests' programs. Its standard output and standard error go to files
    // beside the folder, unless `output_redirection` or `error_redirection`
    // sets them up otherwise, as a shell's redirections.
    Outcome run_program(const std::string& output_redirection = "",
                        const std::string& error_redirection = "") const
    {
        const fs::path printed = root_ / "stdout.txt";
        const fs::path errors = root_ / "stderr.txt";
#ifdef _WIN32
        const std::string change_folder = "cd /d ";
#else
        const std::string change_folder = "cd ";
#endif
        const int status = run_command(
            change_folder + quoted_path(folder()) + " && " + BRACKET_CASES_PROGRAM_RUNNER +
            quoted_path(program_) + " ignored-argument " +
            (output_redirection.empty() ? ">" + quoted_path(printed) : output_redirection) + " " +
            (error_redirection.empty() ? "2>" + quoted_path(errors) : error_redirection));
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

    // Checks that each of the twenty case files holds the bytes of the fixed table.
    void expect_the_case_files() const
    {
        for (const CaseFile& expected : expected_case_files()) {
            EXPECT_EQ(read_bytes(folder() / expected.name), expected.contents) << expected.name;
        }
    }

    // Checks the case files against the rules, apart from the fixed table:
    // one line of ten brackets, one letter that the tests' own judge agrees
    // with, and five cases of each verdict.
    void expect_five_valid_and_five_invalid_cases() const
    {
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

private:
    fs::path program_;
    fs::path root_;
    fs::path folder_;
    std::string prepared_obstacle_;  // the link of a folder that the build made
};

// How the program's standard streams start: as a shell leaves them, or
// closed by a shell's >&- and <&-. A program started with standard output
// closed still writes the cases through it, and a failure gives its own
// reason.
struct StartedStreams {
    const char* name;
    const char* redirection;  // of standard output and input, as a shell's
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const StartedStreams& streams, std::ostream* out)
{
    *out << streams.name;
}

class StartedStreamsTest : public ProgramTest, public testing::WithParamInterface<StartedStreams> {
protected:
    Outcome run_with_the_streams() const { return run_program(GetParam().redirection); }
};

TEST_P(StartedStreamsTest, WritesTheTwentyCaseFilesSilently)
{
    const Outcome run = run_with_the_streams();

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.printed, "");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(files_in_folder(), case_file_names());
    expect_the_case_files();
    expect_five_valid_and_five_invalid_cases();
}

TEST_P(StartedStreamsTest, StopsWithTheRealReason)
{
    fs::create_directory(folder() / ".1.in");

    const Outcome run = run_with_the_streams();

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "bracket-cases: .1.in: " + reason_for(Obstacle::folder) + line_end);
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{".1.in"});
}

// cmd has no way to close a stream, so on Windows only the usual start is left.
const std::vector<StartedStreams> started_streams = {
    {"AsUsual", ""},
#ifndef _WIN32
    {"OutputClosed", ">&-"},
    {"InputAndOutputClosed", "<&- >&-"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Program, StartedStreamsTest, testing::ValuesIn(started_streams),
                         [](const testing::TestParamInfo<StartedStreams>& instance) {
                             return std::string(instance.param.name);
                         });

TEST_F(ProgramTest, ReplacesCaseFilesAndLeavesOtherFilesAlone)
{
    const std::string stale = "a stale case that is longer than any new one\n";
    write_bytes(folder() / ".1.in", stale);
    write_bytes(folder() / ".10.out", stale);
    write_bytes(folder() / ".11.in", stale);
    write_bytes(folder() / "1.in", stale);
    write_bytes(folder() / "notes.txt", stale);

    ASSERT_EQ(run_program().status, 0);

    expect_the_case_files();
    for (const char* other : {".11.in", "1.in", "notes.txt"}) {
        EXPECT_EQ(read_bytes(folder() / other), stale) << other;
    }
    EXPECT_EQ(files_in_folder().size(), 20U + 3U);

    // A run over a whole set, as a rerun finds it, writes the same set again.
    ASSERT_EQ(run_program().status, 0);
    expect_the_case_files();
    EXPECT_EQ(files_in_folder().size(), 20U + 3U);
}

using FailurePath = std::tuple<Obstacle, std::string>;

class FailurePathTest : public ProgramTest, public testing::WithParamInterface<FailurePath> {};

TEST_P(FailurePathTest, StopsWithOneErrorLineAndKeepsTheFilesBefore)
{
    const auto& [obstacle, file_name] = GetParam();
    if (obstacle == Obstacle::folder) {
        fs::create_directory(folder() / file_name);
    } else {
        ASSERT_NO_FATAL_FAILURE(run_in_full_device_folder(file_name));
    }

    const Outcome run = run_program();

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.printed, "");
    EXPECT_EQ(run.errors, "bracket-cases: " + file_name + ": " + reason_for(obstacle) + line_end);
    std::vector<std::string> left = {file_name};
    for (const CaseFile& before : expected_case_files()) {
        if (before.name == file_name) {
            break;
        }
        EXPECT_EQ(read_bytes(folder() / before.name), before.contents) << before.name;
        left.push_back(before.name);
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(files_in_folder(), left) << "only the files before it, and the obstacle";

    const fs::path obstacle_path = folder() / file_name;
    if (obstacle == Obstacle::folder) {
        EXPECT_TRUE(fs::is_directory(obstacle_path));
        EXPECT_TRUE(fs::is_empty(obstacle_path));
    } else {
#ifdef _WIN32
        // Under Wine the link looks like the device it points to, which the
        // runtime can't query: that it is still listed above must do.
        std::error_code unknown;
        EXPECT_FALSE(fs::is_directory(obstacle_path, unknown));
#else
        EXPECT_TRUE(fs::is_symlink(obstacle_path));
        EXPECT_EQ(fs::read_symlink(obstacle_path), "/dev/full");
#endif
    }
}

#ifdef BRACKET_CASES_NO_FULL_DEVICE
const std::vector<Obstacle> obstacles = {Obstacle::folder};
#else
const std::vector<Obstacle> obstacles = {Obstacle::folder, Obstacle::full_device};
#endif

INSTANTIATE_TEST_SUITE_P(Program, FailurePathTest,
                         testing::Combine(testing::ValuesIn(obstacles),
                                          testing::Values(".1.in", ".4.in", ".7.out", ".10.out")),
                         [](const testing::TestParamInfo<FailurePath>& instance) {
                             std::string name = std::get<0>(instance.param) == Obstacle::folder
                                                    ? "Folder"
                                                    : "FullDevice";
                             for (const char letter : std::get<1>(instance.param)) {
                                 name += letter == '.' ? '_' : letter;
                             }
                             return name;
                         });

// Where the error line can't go, the status still tells of the failure.
enum class UnwritableErrors { closed, full, broken_pipe };

class UnwritableErrorsTest : public ProgramTest,
                             public testing::WithParamInterface<UnwritableErrors> {};

TEST_P(UnwritableErrorsTest, StillEndsWithStatusOne)
{
    fs::create_directory(folder() / ".1.in");
    std::string error_redirection = "2>&-";
    fs::path full_errors;
    if (GetParam() == UnwritableErrors::full) {
        full_errors = full_device_link();
        error_redirection = "2>" + quoted_path(full_errors);
    }
#ifndef _WIN32
    // A pipe whose reading end is closed before the program starts: writing
    // to it raises SIGPIPE, which would kill the program.
    std::array<int, 2> pipe_ends{};
    if (GetParam() == UnwritableErrors::broken_pipe) {
        ASSERT_EQ(pipe(pipe_ends.data()), 0);
        close(pipe_ends[0]);
        ASSERT_LT(pipe_ends[1], 10) << "the shell redirects only descriptors 0 to 9";
        error_redirection = "2>&" + std::to_string(pipe_ends[1]);
    }
#endif

    const Outcome run = run_program("", error_redirection);

#ifndef _WIN32
    if (GetParam() == UnwritableErrors::broken_pipe) {
        close(pipe_ends[1]);
    }
#endif
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.printed, "");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{".1.in"});
    if (GetParam() == UnwritableErrors::full) {
        // Had the link been missing, the redirection would have made a file.
        std::error_code no_file;
        EXPECT_FALSE(fs::is_regular_file(full_errors, no_file)) << full_errors.u8string();
    }
}

// cmd has no way to close a stream or to hand over a pipe, and only a host
// with /dev/full fills one: on Windows itself, no row is left.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UnwritableErrorsTest);
const std::vector<UnwritableErrors> unwritable_errors = {
#ifndef _WIN32
    UnwritableErrors::closed,
    UnwritableErrors::broken_pipe,
#endif
#ifndef BRACKET_CASES_NO_FULL_DEVICE
    UnwritableErrors::full,
#endif
};

INSTANTIATE_TEST_SUITE_P(Program, UnwritableErrorsTest, testing::ValuesIn(unwritable_errors),
                         [](const testing::TestParamInfo<UnwritableErrors>& instance) {
                             switch (instance.param) {
                                 case UnwritableErrors::closed:
                                     return std::string("Closed");
                                 case UnwritableErrors::broken_pipe:
                                     return std::string("BrokenPipe");
                                 default:
                                     return std::string("Full");
                             }
                         });

}  // namespace
