// The documents: the page the build makes stands in the source as the build
// makes it, and its case table shows the manifest's cases, by a reading of
// both of this test's own; and every fact that a person wrote into a
// document is the one the problem's description gives, each number known
// as one fact by the words around it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_list.hpp"
#include "read_bytes.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path source = fs::u8path(BRACKET_CASES_SOURCE_DIR);

std::map<std::string, std::string> read_facts()
{
    std::map<std::string, std::string> facts;
    std::istringstream lines(read_bytes(fs::u8path(BRACKET_CASES_FACTS)));
    for (std::string name, value; lines >> name >> value;) {
        facts[name] = value;
    }
    return facts;
}

const std::map<std::string, std::string> facts = read_facts();

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Documents, TheCasesPageIsWhatTheBuildMakes)
{
    const std::vector<std::string> made =
        lines_of(read_bytes(fs::u8path(BRACKET_CASES_CASES_PAGE)));
    const std::vector<std::string> page = lines_of(read_bytes(source / "doc" / "cases.md"));
    ASSERT_FALSE(made.empty());
    for (std::size_t line = 0; line < std::max(made.size(), page.size()); ++line) {
        const std::string expected = line < made.size() ? made[line] : "(no line)";
        const std::string actual = line < page.size() ? page[line] : "(no line)";
        if (expected != actual) {
            ADD_FAILURE() << "doc/cases.md:" << line + 1 << " is not what the build makes; run "
                          << "cmake --build build/test --target documents\n  it holds: " << actual
                          << "\n  the build makes: " << expected;
            return;
        }
    }
}

// A row of the manifest, by the columns that say what the case is:
// number, group, statements, input and answer.
struct ManifestRow {
    std::string number;
    std::string input;
    std::string answer;
};

std::vector<ManifestRow> manifest_rows()
{
    std::vector<ManifestRow> rows;
    for (const std::string& line : lines_of(read_bytes(source / "cases" / "manifest.txt"))) {
        std::istringstream columns(line);
        std::string group;
        std::string statements;
        ManifestRow row;
        // Rows begin with their number; comments and the rest do not.
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) ||
            !(columns >> row.number >> group >> statements >> row.input >> row.answer)) {
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

// The string of the case NUMBER as the build wrote it, without its line feed.
std::string built_input(const std::string& number)
{
    const fs::path folders = fs::u8path(BRACKET_CASES_CASE_FOLDERS);
    for (const char* folder : {"extra-cases", "largest-cases", "empty-case"}) {
        const fs::path file = folders / folder / (number + ".in");
        if (fs::exists(file)) {
            const std::string text = read_bytes(file);
            return text.substr(0, text.find('\n'));
        }
    }
    return "(no file " + number + ".in)";
}

// The case table of doc/cases.md read as the manifest states its cases, by
// this test's own reading of both and not by the page's generator: a row
// for each case beyond the ten, in the manifest's order, with its input
// (a string as it is, the empty one as "(empty)", a long one by its
// beginning), its answer, and what it is for as the case list says.
TEST(Documents, TheCasesTableShowsTheManifestsCases)
{
    std::vector<std::vector<std::string>> table;  // the cells of each row
    bool in_the_cases = false;
    for (const std::string& line : lines_of(read_bytes(source / "doc" / "cases.md"))) {
        if (line.rfind("## ", 0) == 0) {
            in_the_cases = line == "## The cases";
        }
        if (!in_the_cases || line.rfind("| ", 0) != 0 || line.size() < 3 ||
            !std::isdigit(static_cast<unsigned char>(line[2]))) {
            continue;
        }
        std::vector<std::string> cells;
        for (std::size_t start = 2, end; (end = line.find(" | ", start)) != std::string::npos;
             start = end + 3) {
            cells.push_back(line.substr(start, end - start));
        }
        table.push_back(cells);
    }
    std::vector<ManifestRow> listed;
    for (const ManifestRow& row : manifest_rows()) {
        if (row.answer != "run") {
            listed.push_back(row);
        }
    }
    ASSERT_FALSE(listed.empty()) << "cases/manifest.txt lists no case beyond the ten";
    ASSERT_EQ(table.size(), listed.size())
        << "doc/cases.md's case table has another number of rows than the manifest has cases";
    // What each case is for, as the build's case list has it from the
    // manifest, which the page's generator must not add to or leave out;
    // the page marks a case of one statement alone.
    std::map<std::string, std::string> described;
    for (const ListedCase& listed_case : read_case_list(fs::u8path(BRACKET_CASES_CASE_LIST))) {
        described[std::to_string(listed_case.number)] =
            listed_case.description + (listed_case.statements == "empty-string"
                                           ? " (where the statement allows the empty string)"
                                           : "");
    }
    const std::regex literal(R"([()\[\]{}]+)");
    for (std::size_t at = 0; at < listed.size(); ++at) {
        const ManifestRow& row = listed[at];
        const std::vector<std::string>& cells = table[at];
        ASSERT_GE(cells.size(), 4U) << "doc/cases.md's case table, row " << at + 1;
        EXPECT_EQ(cells[3], described[row.number]) << "case " << row.number << "'s description";
        EXPECT_EQ(cells[0], row.number) << "doc/cases.md's case table, row " << at + 1;
        EXPECT_EQ(cells[2], "`" + row.answer + "`") << "case " << row.number << "'s answer";
        if (std::regex_match(row.input, literal)) {
            EXPECT_EQ(cells[1], "`" + row.input + "`") << "case " << row.number << "'s input";
        } else if (row.input == "\"\"") {
            EXPECT_EQ(cells[1], "(empty)") << "case " << row.number << "'s input";
        } else {
            const std::string beginning = "`" + built_input(row.number).substr(0, 6);
            EXPECT_EQ(cells[1].substr(0, beginning.size()), beginning)
                << "case " << row.number << "'s input, by its beginning";
        }
    }
}

// A way that documents write one fact: the pattern, whose first group is
// the value, and the name of the fact in the build's facts.
struct Rule {
    std::string fact;
    std::regex pattern;
    bool in_contributing = true;  // whether CONTRIBUTING.md, for maintainers, is held to it too
};

// The fact "variant_longest", which is no fact of the build but the longest
// length of the presets' variant: the one length that the presets set.
std::string variant_longest()
{
    const std::string presets = read_bytes(source / "CMakePresets.json");
    const std::regex preset_length(R"re("BRACKET_CASES_LONGEST": "([0-9]+)")re");
    std::set<std::string> values;
    for (std::sregex_iterator match(presets.begin(), presets.end(), preset_length), end;
         match != end; ++match) {
        values.insert((*match)[1]);
    }
    return values.size() == 1 ? *values.begin()
                              : "(the presets set " + std::to_string(values.size()) + " lengths)";
}

std::string value_of(const std::string& fact)
{
    static const std::string variant = variant_longest();
    return fact == "variant_longest" ? variant : facts.at(fact);
}

// Each number that a document states is one of these facts, told by the
// words around it; where two facts have the same value today, as the
// longest default and most do, the words tell which a change of one must
// change.
std::vector<Rule> rules()
{
    return {
        {"time_limit", std::regex(R"(\b([0-9]+(?:\.[0-9]+)?) (?:seconds?|s)\b)"), false},
        // What a setter who copies the cases to another judge must allow:
        // the shipped cases are the default build's.
        {"longest_default", std::regex(R"(longest cases have ([0-9]+) characters)")},
        {"longest_default", std::regex(R"(`BRACKET_CASES_LONGEST` \| `([0-9]+)`)")},
        {"longest_default", std::regex(R"(`bracketsempty`, with 0 to ([0-9]+))")},
        // The measured times are those of the default build's cases.
        {"longest_default", std::regex(R"(one run at a time, at ([0-9]+) characters)")},
        {"longest_most", std::regex(R"(of the manifest to ([0-9]+))")},
        {"longest_most", std::regex(R"(hand-written case, [0-9]+ characters, to ([0-9]+))")},
        {"longest_listed", std::regex(R"(longest hand-written case, ([0-9]+) characters)")},
        {"slow_from", std::regex(R"(submission below ([0-9]+) characters)")},
        // The cases at the longest length, which the recursive solution
        // is too deep for.
        {"largest_cases", std::regex(R"(\bcases ([0-9]+(?:, [0-9]+)* and [0-9]+)\b)")},
        {"empty_string_cases", std::regex(R"(empty-case[\\/]([0-9]+)\.in\b)")},
        {"empty_string_cases", std::regex(R"(`([0-9]+)\.ans` too)")},
        {"short_case_most", std::regex(R"(each case of at most ([0-9]+) characters)")},
        // The presets' names and folders; a length of fewer digits is an
        // example of the setter's own.
        {"variant_longest", std::regex(R"(\b(?:problem|test|verify)-([0-9]{5,})\b)")},
        {"variant_longest", std::regex(R"(is `brackets[0-9]+` at ([0-9]+))")},
        {"variant_longest", std::regex(R"(longest string (?:has|of) ([0-9]+) characters)")},
        {"variant_longest", std::regex(R"(is shorter, here ([0-9]+) characters)")},
        {"variant_longest", std::regex(R"(at that length, here ([0-9]+):)")},
        {"variant_longest", std::regex(R"(-DLENGTH=([0-9]+))")},
        {"variant_longest", std::regex(R"(\bAt ([0-9]+) characters no time)")},
        {"version", std::regex(R"(\b([0-9]+\.[0-9]+\.[0-9]+)\b)")},
        {"memory_limit", std::regex(R"(memory limit, `limits\.memory`, to ([0-9]+) MiB)"), false},
        {"memory_limit", std::regex(R"(limits of memory, ([0-9]+) MiB)"), false},
        {"output_limit", std::regex(R"(and output, ([0-9]+) MiB)"), false},
        {"short_time_limit_ms", std::regex(R"(\bown, ([0-9]+) ms\b)"), false},
        {"time_multiplier", std::regex(R"(time_multiplier`?,? (?:which is )?([0-9]+))")},
    };
}

// What looks like a fact: a number that no rule above places is a fact
// whose copy no test would check, so it fails until a rule says which fact
// it is.
struct Kind {
    std::string what;
    std::regex pattern;
    unsigned long least = 0;  // numbers below this are no fact of this kind
    bool in_contributing = true;
};

std::vector<Kind> kinds()
{
    return {
        {"a length", std::regex(R"(\b([0-9]{5,})\b)")},
        {"a length", std::regex(R"(\b([0-9]+) characters?\b)"), 10},
        {"a limit in MiB", std::regex(R"(\b([0-9]+) MiB\b)"), 0, false},
        {"a time in milliseconds", std::regex(R"(\b([0-9]+) ms\b)"), 0, false},
    };
}

std::vector<fs::path> documents()
{
    std::vector<fs::path> found{source / "README.md", source / "CONTRIBUTING.md"};
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "doc")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".md" ||
            (name.size() > 5 && name.substr(name.size() - 5) == ".1.in")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Documents, StateEachFactAsTheDescriptionGivesIt)
{
    const std::vector<Rule> all = rules();
    const std::vector<Kind> all_kinds = kinds();
    // For each fact, the documents that state another value than its own.
    std::map<std::string, std::set<std::string>> wrong;
    int checked = 0;
    for (const fs::path& document : documents()) {
        // The page the build makes has its facts from the build.
        if (document.filename() == "cases.md") {
            continue;
        }
        const std::string name = fs::relative(document, source).generic_string();
        const bool contributing = document.filename() == "CONTRIBUTING.md";
        const std::vector<std::string> lines = lines_of(read_bytes(document));
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::string& text = lines[line];
            std::set<std::ptrdiff_t> placed;  // where the rules found a fact's value
            for (const Rule& rule : all) {
                for (std::sregex_iterator match(text.begin(), text.end(), rule.pattern), end;
                     match != end; ++match) {
                    placed.insert(match->position(1));
                    if (contributing && !rule.in_contributing) {
                        continue;
                    }
                    ++checked;
                    // A list as the facts write it: "32 and 33" is "32,33".
                    const std::string value =
                        std::regex_replace((*match)[1].str(), std::regex(", | and "), ",");
                    if (value != value_of(rule.fact)) {
                        wrong[rule.fact].insert(name);
                        ADD_FAILURE() << name << ":" << line + 1 << ": '" << (*match)[0]
                                      << "' states " << rule.fact << " as " << value
                                      << ", but the description gives " << value_of(rule.fact);
                    }
                }
            }
            for (const Kind& kind : all_kinds) {
                if (contributing && !kind.in_contributing) {
                    continue;
                }
                for (std::sregex_iterator match(text.begin(), text.end(), kind.pattern), end;
                     match != end; ++match) {
                    const std::string value = (*match)[1];
                    if (placed.count(match->position(1)) == 1 ||
                        (value.size() < 10 && std::stoul(value) < kind.least)) {
                        continue;
                    }
                    ADD_FAILURE() << name << ":" << line + 1 << ": '" << (*match)[0] << "' is "
                                  << kind.what << " of no fact that this test knows: write a "
                                  << "rule in tests/documents/documents_test.cpp that says "
                                  << "which it is";
                }
            }
        }
    }
    for (const auto& [fact, names] : wrong) {
        std::string list;
        for (const std::string& name : names) {
            list += (list.empty() ? "" : ", ") + name;
        }
        ADD_FAILURE() << "the documents that state " << fact << " other than the description's "
                      << value_of(fact) << ": " << list;
    }
    EXPECT_GT(checked, 0) << "no fact found in the documents";
}

}  // namespace
