// The command line of check-cases: the limits it gives, the solution or the
// command it runs, and what it refuses.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options.hpp"
#include "problem_facts.hpp"

namespace {

// Checks parse_options against a table of argument lists, one CommandLine a row. The parameterised
// test parses a row's arguments and compares the outcome with the row's other fields, where an
// empty limits stands for a refusal. Rows are filled in by position, so the fields' order matters,
// and a row that stops early takes the defaults declared here for the rest. A last test ties the
// default limits, on which many rows rest, to the problem's own facts.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<check_cases::Limits> limits;  // none where it is refused
    std::vector<std::string> command = {"./solution"};
    bool is_command = false;
    std::string cases = "judge";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of CommandLine; without it a failure would show the object's raw bytes.
void PrintTo(const CommandLine& line, std::ostream* out)
{
    *out << line.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineTest, GivesTheLimitsOrIsRefused)
{
    std::string complaint;
    const std::optional<check_cases::Options> options =
        check_cases::parse_options(GetParam().arguments, complaint);
    // Stops here on a mismatch, so that inside the branch below both optionals hold a value and
    // GetParam().limits can be dereferenced.
    ASSERT_EQ(options.has_value(), GetParam().limits.has_value());
    if (options) {
        EXPECT_EQ(options->command, GetParam().command);
        EXPECT_EQ(options->is_command, GetParam().is_command);
        EXPECT_EQ(options->cases, GetParam().cases);
        EXPECT_EQ(options->limits.time, GetParam().limits->time);
        EXPECT_EQ(options->limits.memory_bytes, GetParam().limits->memory_bytes);
        EXPECT_EQ(options->limits.output_bytes, GetParam().limits->output_bytes);
    }
}

// 64 bits wide, so that a product such as 4096 * mib, which is 2^32, does not wrap.
constexpr std::uint64_t mib = std::uint64_t{1024} * 1024;
const check_cases::Limits defaults = check_cases::default_limits();

// Changes the time alone, so a row that uses it also checks that memory and output keep their
// defaults.
check_cases::Limits with_time(long long milliseconds)
{
    return {std::chrono::milliseconds(milliseconds), defaults.memory_bytes, defaults.output_bytes};
}

// The rows come in pairs around the edges: 0.0005 s is half a millisecond and counts as 1 ms,
// while 0.0004 s is refused; 3600 s is taken and 3601 s is not.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        CommandLine{"TheSolutionAlone", {"./solution"}, defaults},
        CommandLine{"WholeSeconds", {"./solution", "2"}, with_time(2000)},
        CommandLine{"AFraction", {"./solution", "1.5"}, with_time(1500)},
        CommandLine{"AFractionFinerThanAMillisecond", {"./solution", "0.0005"}, with_time(1)},
        CommandLine{"AnHour", {"./solution", "3600"}, with_time(3600LL * 1000)},
        CommandLine{"MemoryAndOutput",
                    {"--memory=64", "--output", "2", "./solution"},
                    check_cases::Limits{defaults.time, 64 * mib, 2 * mib}},
        CommandLine{"TheTimeAsAnOption", {"--time=0.25", "./solution"}, with_time(250)},
        CommandLine{"ACommandWithItsArguments",
                    {"--time", "2", "--cases=p", "--", "python3", "right.py", "--time=1"},
                    with_time(2000),
                    {"python3", "right.py", "--time=1"},
                    true,
                    "p"},
        CommandLine{"ACommandThatLooksLikeAnOption", {"--", "--x"}, defaults, {"--x"}, true},
        CommandLine{"NoCommandAfterTheDashes", {"--time=1", "--"}, std::nullopt},
        CommandLine{"NoCases", {"--cases=", "./solution"}, std::nullopt},
        CommandLine{"LessThanAMillisecond", {"./solution", "0.0004"}, std::nullopt},
        CommandLine{"OverAnHour", {"./solution", "3601"}, std::nullopt},
        CommandLine{"APointWithoutAFraction", {"./solution", "1."}, std::nullopt},
        CommandLine{"AFractionWithoutSeconds", {"./solution", ".5"}, std::nullopt},
        CommandLine{"ALetter", {"./solution", "1e3"}, std::nullopt},
        CommandLine{"AnOptionAfterTheSolution", {"./solution", "--memory=64"}, std::nullopt},
        CommandLine{"AnOptionWithoutItsValue", {"--memory"}, std::nullopt},
        CommandLine{"NoMemory", {"--memory=0", "./solution"}, std::nullopt},
        CommandLine{"NoSolution", {}, std::nullopt}),
    [](const testing::TestParamInfo<CommandLine>& instance) {
        // GoogleTest needs these names unique within the suite and made of letters, digits and
        // underscores, so a new row's name can have no spaces or dashes.
        return std::string(instance.param.name);
    });

TEST(Options, DefaultToThePackagesLimitsAndTheJudgesOutput)
{
    EXPECT_EQ(defaults.time, std::chrono::milliseconds(problem_facts::time_limit_ms));
    EXPECT_EQ(defaults.memory_bytes, problem_facts::memory_limit_mib * mib);
    EXPECT_EQ(defaults.output_bytes, problem_facts::output_limit_mib * mib);
}

}  // namespace
