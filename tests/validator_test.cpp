// The problem package's input validator, as the judge runs it: it accepts
// every input of the package and a string at each end of the statement's
// lengths, and rejects, with a reason, everything else a file might hold.
// own-cases.cmake, which checks a setter's own cases without the validator,
// takes and refuses just the same.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "problem_facts.hpp"
#include "read_bytes.hpp"
#include "run_command.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int accepted = 42;
constexpr int rejected = 43;
constexpr std::size_t shortest = problem_facts::shortest_length;
constexpr std::size_t longest = problem_facts::longest_length;

struct Validation {
    int status;
    std::string reason;  // what it wrote on standard error
};

// A fresh folder of the test's own in the temp folder.
fs::path fresh_folder(const std::string& name)
{
    fs::path folder = fs::temp_directory_path() /
                      ("bracket-cases-" + name + "-" + std::to_string(std::random_device{}()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The validator the build made, or the one the environment's
// BRACKET_CASES_VALIDATOR names: the mutation test runs these tests on
// mutants of it.
fs::path validator()
{
    const char* chosen = std::getenv("BRACKET_CASES_VALIDATOR");
    return chosen != nullptr ? fs::path(chosen) : fs::path(BRACKET_CASES_VALIDATOR);
}

// Runs the validator on `input`, by way of a file in a fresh folder.
Validation validate(const std::string& input)
{
    const fs::path folder = fresh_folder("validator");
    std::ofstream(folder / "input", std::ios::binary) << input;
    const int status =
        run_command(quoted_path(validator()) + " < " + quoted_path(folder / "input") + " 2> " +
                    quoted_path(folder / "reason"));
    Validation validation{status, read_bytes(folder / "reason")};
    fs::remove_all(folder);
    return validation;
}

// Runs own-cases.cmake on INPUTS, each a case file NAME.in of its own, and
// tells its status and what it printed; MADE tells whether it made a zip,
// and LEFT what else it left beside it, such as its working folder.
struct OwnCases {
    int status;
    std::string printed;
    bool made;
    std::vector<std::string> left;
    std::string folder;  // where the cases were, as it names them
};

OwnCases make_own_cases(const std::vector<std::pair<std::string, std::string>>& inputs)
{
    const fs::path folder = fresh_folder("own-cases");
    fs::create_directory(folder / "cases");
    for (const auto& [name, input] : inputs) {
        std::ofstream(folder / "cases" / (name + ".in"), std::ios::binary) << input;
    }
    const int status = run_command(
        "cmake -DPACKAGE=" + quoted_path(std::string(BRACKET_CASES_PROBLEM_PACKAGE) + ".zip") +
        " -DCASES=" + quoted_path(folder / "cases") +
        " -DOUTPUT=" + quoted_path(folder / "own.zip") + " -P " +
        quoted_path(BRACKET_CASES_OWN_CASES) + " > " + quoted_path(folder / "printed") + " 2>&1");
    OwnCases made{status,
                  read_bytes(folder / "printed"),
                  fs::exists(folder / "own.zip"),
                  {},
                  (folder / "cases").u8string()};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().u8string();
        if (name != "cases" && name != "printed" && name != "own.zip") {
            made.left.push_back(name);
        }
    }
    fs::remove_all(folder);
    return made;
}

// `length` brackets, correctly nested or not: the validator reads characters.
std::string brackets(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += "([{)]}"[i % 6];
    }
    return text;
}

TEST(Validator, AcceptsEveryInputOfThePackage)
{
    int inputs = 0;
    for (const char* group : {"sample", "secret"}) {
        const fs::path folder = fs::path(BRACKET_CASES_PROBLEM_PACKAGE) / "data" / group;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".in") {
                const Validation validation = validate(read_bytes(entry.path()));
                EXPECT_EQ(validation.status, accepted) << entry.path() << ": " << validation.reason;
                ++inputs;
            }
        }
    }
    EXPECT_GT(inputs, 0);
}

TEST(Validator, AcceptsTheShortestAndTheLongestString)
{
    for (const std::size_t length : {shortest, longest}) {
        const Validation validation = validate(brackets(length) + '\n');
        EXPECT_EQ(validation.status, accepted) << length << ": " << validation.reason;
        EXPECT_EQ(validation.reason, "");
    }
}

struct Junk {
    const char* name;
    std::string input;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Junk& junk, std::ostream* out)
{
    *out << junk.name;
}

class ValidatorJunkTest : public testing::TestWithParam<Junk> {};

TEST_P(ValidatorJunkTest, IsRejectedWithAReason)
{
    const Validation validation = validate(GetParam().input);
    EXPECT_EQ(validation.status, rejected);
    EXPECT_NE(validation.reason.find_first_not_of('\n'), std::string::npos) << "no reason given";
    EXPECT_EQ(validation.reason.find('\n'), validation.reason.size() - 1)
        << "the reason is one line: " << validation.reason;
}

std::vector<Junk> junk()
{
    std::vector<Junk> rows = {
        {"CarriageReturnAndLineFeed", "([])\r\n"},
        {"SpaceAtTheEnd", "([]) \n"},
        {"SpaceAtTheStart", " ([])\n"},
        {"Tab", "([\t])\n"},
        {"SecondLine", "([])\n()\n"},
        {"BlankLineAfter", "([])\n\n"},
        {"NoFinalLineFeed", "([])"},
        {"AnotherCharacter", "([a])\n"},
        {"Nul", std::string("([\0])\n", 6)},
        {"ByteOrderMark", "\xEF\xBB\xBF([])\n"},
        {"AByteAbove127", "([\x80])\n"},
        {"OneCharacterMoreThanTheLongest", brackets(longest + 1) + '\n'},
        {"EmptyFile", ""},
    };
    if (shortest > 0) {
        rows.push_back({"EmptyLine", "\n"});
    }
    return rows;
}

// The inputs of the list that the 2025-09 package holds as its invalid
// inputs, for the legacy package too, which has no place for them.
TEST(Validator, RejectsEveryInvalidInputOfTheList)
{
    int inputs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(BRACKET_CASES_INVALID_INPUTS)) {
        if (entry.path().extension() == ".in") {
            const Validation validation = validate(read_bytes(entry.path()));
            EXPECT_EQ(validation.status, rejected) << entry.path().filename();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

// A validator that lists what it refuses, not what it takes, lets the rest
// through: every byte but the six brackets and the line feed is refused.
TEST(Validator, RejectsEveryOtherByte)
{
    const std::string taken = "()[]{}\n";
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        if (taken.find(character) == std::string::npos) {
            EXPECT_EQ(validate(std::string("([") + character + "])\n").status, rejected)
                << "byte " << byte;
        }
    }
}

TEST(OwnCases, TakeTheShortestAndTheLongestString)
{
    const OwnCases made = make_own_cases({{"shortest", brackets(shortest) + '\n'},
                                          {"longest", brackets(longest) + '\n'},
                                          {"windows", "([])\r\n"}});
    EXPECT_EQ(made.status, 0) << made.printed;
    EXPECT_TRUE(made.made);
}

// Every input that the validator refuses, own-cases.cmake refuses too, and
// names; but Windows' line ends, which it makes line feeds.
TEST(OwnCases, RefuseWhatTheValidatorRefuses)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const Junk& row : junk()) {
        if (std::string(row.name) != "CarriageReturnAndLineFeed") {
            inputs.emplace_back(row.name, row.input);
        }
    }
    const OwnCases made = make_own_cases(inputs);
    EXPECT_NE(made.status, 0);
    EXPECT_FALSE(made.made) << "a zip with refused cases";
    for (const auto& [name, input] : inputs) {
        EXPECT_NE(made.printed.find(name + ".in: "), std::string::npos)
            << name << " is not refused:\n"
            << made.printed;
    }
}

// A refused case, on a line of its own that names it and says why, counted
// once, with nothing written and no working folder left.
struct Refused {
    const char* test_name;
    std::string case_name;
    std::string input;
    std::string reason;
};

class OwnCasesRefusedTest : public testing::TestWithParam<Refused> {};

TEST_P(OwnCasesRefusedTest, OnALineThatNamesItAndSaysWhy)
{
    const Refused& refused = GetParam();
    const OwnCases made = make_own_cases({{refused.case_name, refused.input}, {"good", "()\n"}});
    EXPECT_NE(made.status, 0);
    EXPECT_FALSE(made.made);
    EXPECT_EQ(made.left, std::vector<std::string>{});
    const std::string line =
        "refused: " + made.folder + "/" + refused.case_name + ".in: " + refused.reason + "\n";
    EXPECT_NE(made.printed.find(line), std::string::npos) << made.printed;
    std::size_t refusals = 0;
    for (std::size_t at = made.printed.find("refused: "); at != std::string::npos;
         at = made.printed.find("refused: ", at + 1)) {
        ++refusals;
    }
    EXPECT_EQ(refusals, 1U) << made.printed;
    EXPECT_NE(made.printed.find("nothing written: 1 of the cases refused"), std::string::npos)
        << made.printed;
}

INSTANTIATE_TEST_SUITE_P(
    OwnCases, OwnCasesRefusedTest,
    testing::Values(Refused{"Empty", "empty", "", "it is empty"},
                    Refused{"NoLineFeed", "open", "()", "its line does not end with a line feed"},
                    Refused{"ANameWithASemicolon", "my;case", "()\n",
                            "its name is no name a problem package takes"},
                    Refused{"OverTheLongest", "long", brackets(longest + 1) + "\n",
                            "its string has " + std::to_string(longest + 1) +
                                " characters, and the statement allows " +
                                std::to_string(shortest) + " to " + std::to_string(longest)}),
    [](const testing::TestParamInfo<Refused>& instance) {
        return std::string(instance.param.test_name);
    });

TEST(OwnCases, SayWhenTheyMadeWindowsLineEndsLineFeeds)
{
    const OwnCases made = make_own_cases({{"windows", "([])\r\n"}, {"unix", "()\n"}});
    EXPECT_EQ(made.status, 0) << made.printed;
    EXPECT_NE(
        made.printed.find(made.folder + "/windows.in: its Windows line end made a line feed\n"),
        std::string::npos)
        << made.printed;
    EXPECT_EQ(made.printed.find("unix.in: its Windows"), std::string::npos) << made.printed;
    EXPECT_EQ(made.left, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Validator, ValidatorJunkTest, testing::ValuesIn(junk()),
                         [](const testing::TestParamInfo<Junk>& instance) {
                             return std::string(instance.param.name);
                         });

}  // namespace
