// The problem package's input validator, as the judge runs it: it accepts
// every input of the package and a string at each end of the statement's
// lengths, and rejects, with a reason, everything else a file might hold.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "read_bytes.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int accepted = 42;
constexpr int rejected = 43;
constexpr std::size_t shortest = BRACKET_CASES_SHORTEST_LENGTH;
constexpr std::size_t longest = BRACKET_CASES_LONGEST_LENGTH;

struct Validation {
    int status;
    std::string reason;  // what it wrote on standard error
};

// Runs the validator on `input`, by way of a file in a fresh folder.
Validation validate(const std::string& input)
{
    const fs::path folder = fs::temp_directory_path() /
                            ("bracket-cases-validator-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::ofstream(folder / "input", std::ios::binary) << input;
    const std::string command = std::string("'") + BRACKET_CASES_VALIDATOR + "' < '" +
                                (folder / "input").string() + "' 2> '" +
                                (folder / "reason").string() + "'";
    const int result = std::system(command.c_str());
    Validation validation{WIFEXITED(result) ? WEXITSTATUS(result) : -1,
                          read_bytes(folder / "reason")};
    fs::remove_all(folder);
    return validation;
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

INSTANTIATE_TEST_SUITE_P(Input, ValidatorJunkTest, testing::ValuesIn(junk()),
                         [](const testing::TestParamInfo<Junk>& instance) {
                             return std::string(instance.param.name);
                         });

}  // namespace
