// The cases beyond the ten, read where they stand: their files and answers,
// the table of first faults that the set covers, and the places that say
// what each case is for: its .desc, the C solutions' headers and the README.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "expected_cases.hpp"
#include "read_bytes.hpp"

namespace {

namespace fs = std::filesystem;

// The build writes the folders' names in UTF-8, whatever letters they hold.
const fs::path source_folder = fs::u8path(BRACKET_CASES_SOURCE_DIR);
const fs::path cases_folder = source_folder / "cases";
const fs::path largest_inputs_folder = fs::u8path(BRACKET_CASES_LARGEST_CASES_DIR);
constexpr int first_described_case = 11;

// The folders of the cases beyond the ten, in the order of their numbers;
// the build makes the largest cases' inputs.
const std::vector<std::string> case_folders = {"extra-cases", "empty-case", "largest-cases"};

struct JudgeCase {
    int number;
    std::string folder;
    std::string input;        // the .in file's bytes
    std::string answer;       // the .ans file's bytes
    std::string description;  // the .desc file's bytes; none for the ten
};

// The text of a case: its input without the line feed that ends it.
std::string text_of(const JudgeCase& judge_case)
{
    return judge_case.input.substr(0, judge_case.input.find('\n'));
}

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().u8string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The cases that have a .desc, in the order of their numbers.
std::vector<JudgeCase> described_cases()
{
    std::vector<JudgeCase> cases;
    for (const std::string& folder : case_folders) {
        const fs::path path = cases_folder / folder;
        const fs::path inputs = folder == "largest-cases" ? largest_inputs_folder : path;
        for (const std::string& name : names_in(path)) {
            if (fs::path(name).extension() != ".desc") {
                continue;
            }
            const std::string number = fs::path(name).stem().u8string();
            cases.push_back({std::stoi(number), folder, read_bytes(inputs / (number + ".in")),
                             read_bytes(path / (number + ".ans")), read_bytes(path / name)});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const JudgeCase& a, const JudgeCase& b) { return a.number < b.number; });
    return cases;
}

// The ten cases of every run and the described ones after them.
std::vector<JudgeCase> all_cases()
{
    const std::vector<JudgeCase> described = described_cases();
    std::vector<JudgeCase> cases;
    cases.reserve(expected_cases.size() + described.size());
    int number = 1;
    for (const ExpectedCase& run_case : expected_cases) {
        cases.push_back({number++, "", std::string(run_case.text) + '\n',
                         run_case.letter + std::string("\n"), ""});
    }
    cases.insert(cases.end(), described.begin(), described.end());
    return cases;
}

TEST(CaseFiles, NumberOnFromElevenEachWithItsInputAnswerAndDescription)
{
    const std::vector<JudgeCase> cases = described_cases();
    ASSERT_FALSE(cases.empty()) << "no .desc in " << cases_folder.u8string();

    int expected_number = first_described_case;
    std::map<std::string, std::vector<std::string>> expected_names;
    for (const JudgeCase& described : cases) {
        SCOPED_TRACE("case " + std::to_string(described.number));
        // A gap would leave a case out of a judge that counts them.
        EXPECT_EQ(described.number, expected_number++);
        const std::string number = std::to_string(described.number);
        expected_names[described.folder].push_back(number + ".ans");
        expected_names[described.folder].push_back(number + ".desc");
        if (described.folder != "largest-cases") {
            expected_names[described.folder].push_back(number + ".in");
        }
        const std::string text = text_of(described);
        EXPECT_EQ(described.input, text + '\n') << "one line, ended by a line feed";
        EXPECT_EQ(text.find_first_not_of("()[]{}"), std::string::npos) << described.input;
        EXPECT_EQ(text.empty(), described.folder == "empty-case") << "only the empty case is empty";
        EXPECT_TRUE(described.answer == "O\n" || described.answer == "X\n") << described.answer;
        const std::string& description = described.description;
        EXPECT_GT(description.size(), 1U);
        EXPECT_EQ(description.find('\n'), description.size() - 1) << "one line: " << description;
    }
    // Anything else there would be left out of a judge, or slip into one.
    for (const std::string& folder : case_folders) {
        std::vector<std::string>& names = expected_names[folder];
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names_in(cases_folder / folder), names) << folder;
    }
}

TEST(CaseFiles, AnswerAsTheJudgeDoes)
{
    for (const JudgeCase& described : described_cases()) {
        const bool valid = described.answer == "O\n";
        EXPECT_EQ(valid, is_correctly_nested(text_of(described)))
            << described.number << ".in is answered " << described.answer;
    }
}

// Where a string first goes wrong: a closer with nothing open, a closer of
// another kind than the open bracket it meets, or the end with brackets
// still open, which `open` then holds.
enum class Fault { none, nothing_open, wrong_kind, left_open };

struct FirstFault {
    Fault fault = Fault::none;
    std::size_t at = 0;
    std::string open;  // the brackets open where it goes wrong
};

FirstFault first_fault(const std::string& text)
{
    std::string open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char bracket = text[i];
        if (is_opener(bracket)) {
            open += bracket;
        } else if (open.empty()) {
            return {Fault::nothing_open, i, open};
        } else if (open.back() != opener_of(bracket)) {
            return {Fault::wrong_kind, i, open};
        } else {
            open.pop_back();
        }
    }
    return {open.empty() ? Fault::none : Fault::left_open, text.size(), open};
}

const std::string openers = "([{";
const std::string closers = ")]}";

std::string kind_name(char bracket)
{
    const std::size_t kind = is_opener(bracket) ? openers.find(bracket) : closers.find(bracket);
    return std::vector<std::string>{"Round", "Square", "Curly"}.at(kind);
}

// One cell of the table of first faults: a way to go wrong first, and what
// a case must be for a solution that mishandles just that cell to answer it
// wrong, whether it accepts there, skips the bracket or pops without
// comparing: its only fault is that one.
struct Cell {
    std::string name;
    std::function<bool(const std::string& text, const FirstFault& first)> holds;
};

// Names the cell in test listings instead of dumping its bytes.
void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << cell.name;
}

std::string without(std::string text, std::size_t at)
{
    return text.erase(at, 1);
}

// The table, enumerated from the six characters.
std::vector<Cell> table_of_first_faults()
{
    std::vector<Cell> cells;
    for (const char closer : closers) {
        const std::string kind = kind_name(closer);
        // Skipped, or popped from an empty stack, the rest is nested.
        cells.push_back({kind + "CloserWithNothingOpenAtTheStart",
                         [closer](const std::string& text, const FirstFault& first) {
                             return first.fault == Fault::nothing_open && first.at == 0 &&
                                    text[0] == closer && is_correctly_nested(without(text, 0));
                         }});
        // After a pair of its own kind, so that a stale top matches it.
        cells.push_back({kind + "CloserWithNothingOpenAfterItsOwnPair",
                         [closer](const std::string& text, const FirstFault& first) {
                             return first.fault == Fault::nothing_open && first.at >= 2 &&
                                    text[first.at] == closer && text[first.at - 1] == closer &&
                                    is_correctly_nested(without(text, first.at));
                         }});
        cells.push_back({kind + "CloserOfTheWrongKindSkipped",
                         [closer](const std::string& text, const FirstFault& first) {
                             return first.fault == Fault::wrong_kind && text[first.at] == closer &&
                                    is_correctly_nested(without(text, first.at));
                         }});
        for (std::size_t kind_of_open = 0; kind_of_open < openers.size(); ++kind_of_open) {
            const char opener = openers[kind_of_open];
            if (opener == opener_of(closer)) {
                continue;
            }
            cells.push_back(
                {kind + "CloserPopsA" + kind_name(opener) + "OpenerUncompared",
                 [closer, opener, kind_of_open](const std::string& text, const FirstFault& first) {
                     std::string popped = text;
                     popped[first.at] = closers[kind_of_open];
                     return first.fault == Fault::wrong_kind && text[first.at] == closer &&
                            first.open.back() == opener && is_correctly_nested(popped);
                 }});
        }
    }
    for (const char opener : openers) {
        cells.push_back({kind_name(opener) + "OpenerLeftOpenAtTheEnd",
                         [opener](const std::string&, const FirstFault& first) {
                             return first.fault == Fault::left_open &&
                                    first.open == std::string(1, opener);
                         }});
    }
    return cells;
}

class FirstFaultTest : public testing::TestWithParam<Cell> {};

TEST_P(FirstFaultTest, HasACaseWhoseOnlyFaultItIs)
{
    std::vector<int> cases;
    for (const JudgeCase& judge_case : all_cases()) {
        const std::string text = text_of(judge_case);
        if (GetParam().holds(text, first_fault(text))) {
            cases.push_back(judge_case.number);
        }
    }
    EXPECT_FALSE(cases.empty());
}

INSTANTIATE_TEST_SUITE_P(TableOfFirstFaults, FirstFaultTest,
                         testing::ValuesIn(table_of_first_faults()),
                         [](const testing::TestParamInfo<Cell>& instance) {
                             return instance.param.name;
                         });

TEST(TableOfFirstFaults, HasEighteenCells)
{
    // Three closers with nothing open, at the start and after their own pair;
    // six pairs of a closer and another kind's opener; three closers skipped;
    // three openers left open.
    EXPECT_EQ(table_of_first_faults().size(), 3U * 2U + 6U + 3U + 3U);
}

// What the C solutions' headers say each case does to them: for each
// solution's name, the cases its header names, on any of its lines.
std::map<std::string, std::set<int>> cases_in_the_solutions_headers()
{
    std::map<std::string, std::set<int>> named;
    const std::regex line("(Caught by|Exercised by|Too slow on|Too deep for): ([0-9 ]+)");
    for (const fs::directory_entry& entry :
         fs::directory_iterator(source_folder / "tests" / "solutions")) {
        if (entry.path().extension() != ".c") {
            continue;
        }
        std::set<int>& cases = named[entry.path().stem().u8string()];
        const std::string source = read_bytes(entry.path());
        const std::string header = source.substr(0, source.find("*/"));
        for (std::sregex_iterator match(header.begin(), header.end(), line), end; match != end;
             ++match) {
            std::istringstream numbers((*match)[2].str());
            for (int number = 0; numbers >> number;) {
                cases.insert(number);
            }
        }
    }
    return named;
}

TEST(Descriptions, NameJustTheSolutionsWhoseHeadersNameTheCase)
{
    const std::map<std::string, std::set<int>> headers = cases_in_the_solutions_headers();
    ASSERT_FALSE(headers.empty());
    // Names in brackets, one or more: (one_counter), (stack_of_ten, half_stack).
    const std::regex names_in_brackets(R"(\(([a-z_]+(, [a-z_]+)*)\))");
    for (const JudgeCase& described : described_cases()) {
        std::set<std::string> named;
        for (std::sregex_iterator match(described.description.begin(), described.description.end(),
                                        names_in_brackets),
             end;
             match != end; ++match) {
            std::istringstream names(std::regex_replace((*match)[1].str(), std::regex(","), ""));
            for (std::string name; names >> name;) {
                named.insert(name);
                EXPECT_EQ(headers.count(name), 1U)
                    << described.number << ".desc names " << name << ", which is no solution";
            }
        }
        std::set<std::string> expected;
        for (const auto& [solution, cases] : headers) {
            if (cases.count(described.number) != 0) {
                expected.insert(solution);
            }
        }
        EXPECT_EQ(named, expected) << described.number << ".desc: " << described.description;
    }
}

// How the README's table shows an input: whole where it is short, by its
// ends where it is long.
std::string shown_input(const std::string& text)
{
    constexpr std::size_t longest_shown = 24;
    constexpr std::size_t end_shown = 6;
    if (text.empty()) {
        return "(empty)";
    }
    if (text.size() <= longest_shown) {
        return '`' + text + '`';
    }
    return '`' + text.substr(0, end_shown) + "` … `" + text.substr(text.size() - end_shown) +
           "`, at the largest length";
}

TEST(Readme, TableShowsEachDescribedCaseAsItsFilesDo)
{
    // The rows of the table: | case | input | answer | what it is for |
    std::map<int, std::vector<std::string>> rows;
    std::istringstream readme(read_bytes(source_folder / "README.md"));
    const std::regex row(R"(^\| ([0-9]+) \| (.*) \| `([OX])` \| (.*) \|$)");
    std::smatch cells;
    for (std::string line; std::getline(readme, line);) {
        if (std::regex_match(line, cells, row)) {
            EXPECT_EQ(rows.count(std::stoi(cells[1])), 0U) << "two rows for case " << cells[1];
            rows[std::stoi(cells[1])] = {cells[2], cells[3], cells[4]};
        }
    }
    std::map<int, std::vector<std::string>> expected;
    for (const JudgeCase& described : described_cases()) {
        std::string description = described.description;
        description.pop_back();
        expected[described.number] = {shown_input(text_of(described)),
                                      described.answer.substr(0, 1), description};
    }
    EXPECT_EQ(rows, expected);
}

}  // namespace
