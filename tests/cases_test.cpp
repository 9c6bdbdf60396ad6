// The cases, as the manifest lists them and their files hold them: their
// answers, the table of shapes and cells that the set fills, and the places
// that say what each case is for: its .desc, the C solutions' headers and
// the README.
#include <algorithm>
#include <cctype>
#include <filesystem>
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
#include "solution_shapes.hpp"

namespace {

namespace fs = std::filesystem;

// The build writes the folders' names in UTF-8, whatever letters they hold.
const fs::path source_folder = fs::u8path(BRACKET_CASES_SOURCE_DIR);
const fs::path cases_folder = source_folder / "cases";
const fs::path largest_inputs_folder = fs::u8path(BRACKET_CASES_LARGEST_CASES_DIR);
const fs::path solution_headers = fs::u8path(BRACKET_CASES_SOLUTION_HEADERS);

// A line of the manifest.
struct ManifestEntry {
    int number = 0;
    std::string source;  // run, folder or script
    std::string folder;  // "-" for a case of the run
    std::string statements;
    std::string group;
};

std::vector<ManifestEntry> manifest()
{
    std::vector<ManifestEntry> entries;
    std::istringstream lines(read_bytes(cases_folder / "manifest.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        ManifestEntry entry;
        fields >> entry.number >> entry.source >> entry.folder >> entry.statements >> entry.group;
        EXPECT_TRUE(fields) << "manifest.txt: not five fields: " << line;
        entries.push_back(entry);
    }
    return entries;
}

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

// The cases that have a .desc, in the manifest's order; the build makes the
// inputs of those that a script writes.
std::vector<JudgeCase> described_cases()
{
    std::vector<JudgeCase> cases;
    for (const ManifestEntry& entry : manifest()) {
        if (entry.source == "run") {
            continue;
        }
        const fs::path path = cases_folder / entry.folder;
        const fs::path inputs = entry.source == "script" ? largest_inputs_folder : path;
        const std::string number = std::to_string(entry.number);
        cases.push_back({entry.number, entry.folder, read_bytes(inputs / (number + ".in")),
                         read_bytes(path / (number + ".ans")),
                         read_bytes(path / (number + ".desc"))});
    }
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

TEST(Manifest, ListsTheTenThenTheRestNumberedOnEachInAFolderThatHoldsItsFiles)
{
    const std::vector<ManifestEntry> entries = manifest();
    ASSERT_FALSE(entries.empty()) << "no case in " << (cases_folder / "manifest.txt").u8string();
    std::map<std::string, std::vector<std::string>> expected_names;
    int expected_number = 1;
    for (const ManifestEntry& entry : entries) {
        SCOPED_TRACE("case " + std::to_string(entry.number));
        // A gap would leave a case out of a judge that counts them.
        EXPECT_EQ(entry.number, expected_number++);
        const bool of_the_run = entry.number <= static_cast<int>(expected_cases.size());
        EXPECT_EQ(entry.source == "run", of_the_run) << entry.source;
        EXPECT_EQ(entry.folder == "-", of_the_run) << entry.folder;
        EXPECT_TRUE(entry.source == "run" || entry.source == "folder" || entry.source == "script")
            << entry.source;
        EXPECT_TRUE(entry.statements == "both" || entry.statements == "empty-string")
            << entry.statements;
        EXPECT_TRUE(entry.group == "sample" || entry.group == "secret") << entry.group;
        const std::string number = std::to_string(entry.number);
        if (!of_the_run) {
            expected_names[entry.folder].push_back(number + ".ans");
            expected_names[entry.folder].push_back(number + ".desc");
        }
        if (entry.source == "folder") {
            expected_names[entry.folder].push_back(number + ".in");
        }
    }
    // Anything else there would be left out of a judge, or slip into one.
    for (const fs::directory_entry& entry : fs::directory_iterator(cases_folder)) {
        if (entry.is_directory()) {
            expected_names[entry.path().filename().u8string()];
        }
    }
    for (auto& [folder, names] : expected_names) {
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names_in(cases_folder / fs::u8path(folder)), names) << folder;
    }
}

TEST(CaseFiles, HoldOneLineOfBracketsAndAnAnswerAndADescription)
{
    for (const JudgeCase& described : described_cases()) {
        SCOPED_TRACE("case " + std::to_string(described.number));
        const std::string text = text_of(described);
        EXPECT_EQ(described.input, text + '\n') << "one line, ended by a line feed";
        EXPECT_EQ(text.find_first_not_of("()[]{}"), std::string::npos) << described.input;
        EXPECT_EQ(text.empty(), described.folder == "empty-case") << "only the empty case is empty";
        EXPECT_TRUE(described.answer == "O\n" || described.answer == "X\n") << described.answer;
        const std::string& description = described.description;
        EXPECT_GT(description.size(), 1U);
        EXPECT_EQ(description.find('\n'), description.size() - 1) << "one line: " << description;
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

// One cell of the table: a shape with one mistake.
struct ShapeCell {
    std::string shape;
    std::size_t longest;  // the longest case the shape's model is run on
    shapes::Cell cell;
};

// Names the cell in test listings instead of dumping its bytes.
void PrintTo(const ShapeCell& cell, std::ostream* out)
{
    *out << cell.shape << '/' << cell.cell.name;
}

std::vector<ShapeCell> table_of_shapes_and_cells()
{
    std::vector<ShapeCell> table;
    for (const shapes::Shape& shape : shapes::solution_shapes()) {
        for (const shapes::Cell& cell : shape.cells) {
            table.push_back({shape.name, shape.longest, cell});
        }
    }
    return table;
}

class ShapeCellTest : public testing::TestWithParam<ShapeCell> {};

TEST_P(ShapeCellTest, HasACaseThatTheMistakeAnswersWrong)
{
    std::vector<int> catching;
    for (const JudgeCase& judge_case : all_cases()) {
        const std::string text = text_of(judge_case);
        if (text.size() <= GetParam().longest &&
            GetParam().cell.answer(text) != shapes::Answer(is_correctly_nested(text))) {
            catching.push_back(judge_case.number);
        }
    }
    EXPECT_FALSE(catching.empty())
        << "no case catches " << GetParam().shape << " with " << GetParam().cell.name;
}

INSTANTIATE_TEST_SUITE_P(TableOfShapes, ShapeCellTest,
                         testing::ValuesIn(table_of_shapes_and_cells()),
                         [](const testing::TestParamInfo<ShapeCell>& instance) {
                             return instance.param.shape + "_" + instance.param.cell.name;
                         });

// Without a mistake, each shape is a right solution: on every case, and on
// every string of up to six characters, so that no model fits the cases
// alone.
TEST(TableOfShapes, EveryShapeIsRightOnEveryCaseAndEveryShortString)
{
    std::vector<std::string> texts{""};
    for (std::size_t first = 0; first < texts.size() && texts[first].size() < 6; ++first) {
        for (const char bracket : shapes::brackets) {
            texts.push_back(texts[first] + bracket);
        }
    }
    for (const JudgeCase& judge_case : all_cases()) {
        texts.push_back(text_of(judge_case));
    }
    for (const shapes::Shape& shape : shapes::solution_shapes()) {
        for (const std::string& text : texts) {
            if (text.size() <= shape.longest &&
                shape.answer(text) != shapes::Answer(is_correctly_nested(text))) {
                ADD_FAILURE() << shape.name << " answers " << text << " wrong";
                break;
            }
        }
    }
}

// What the C solutions' headers say each case does to them: for each
// solution's name, the cases its header names, on any of its lines.
std::map<std::string, std::set<int>> cases_in_the_solutions_headers()
{
    // NAME<tab>LABEL<tab>NUMBERS, or "none", as the build read the headers.
    std::map<std::string, std::set<int>> named;
    std::istringstream lines(read_bytes(solution_headers));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t name_end = line.find('\t');
        const std::size_t label_end = line.find('\t', name_end + 1);
        EXPECT_NE(label_end, std::string::npos) << "solution-headers.txt: " << line;
        std::set<int>& cases = named[line.substr(0, name_end)];
        std::istringstream numbers(line.substr(label_end + 1));
        for (int number = 0; numbers >> number;) {
            cases.insert(number);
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
    std::map<int, std::string> rows;
    std::istringstream readme(read_bytes(source_folder / "README.md"));
    const std::regex row(R"(^\| ([0-9]+) \| .* \|$)");
    std::smatch cells;
    for (std::string line; std::getline(readme, line);) {
        if (std::regex_match(line, cells, row)) {
            EXPECT_EQ(rows.count(std::stoi(cells[1])), 0U) << "two rows for case " << cells[1];
            rows[std::stoi(cells[1])] = line;
        }
    }
    for (const JudgeCase& described : described_cases()) {
        std::string description = described.description;
        description.pop_back();
        const std::string expected = "| " + std::to_string(described.number) + " | " +
                                     shown_input(text_of(described)) + " | `" +
                                     described.answer.substr(0, 1) + "` | " + description + " |";
        const auto shown = rows.find(described.number);
        if (shown == rows.end()) {
            ADD_FAILURE() << "the README's table has no row for case " << described.number
                          << "; its files make it:\n"
                          << expected;
            continue;
        }
        EXPECT_EQ(shown->second, expected)
            << "case " << described.number << ": the README's row, then the row its files make";
        rows.erase(shown);
    }
    for (const auto& [number, line] : rows) {
        ADD_FAILURE() << "the README's table has a row for case " << number
                      << ", which has no files:\n"
                      << line;
    }
}

}  // namespace
