// What each case is for and what it does to the C solutions: the
// descriptions in the manifest say it in words and name no solution, which
// the installed cases and the packages carry as they are; the cases page
// names, beside each case, the solutions whose headers name the case.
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

const std::vector<ListedCase> listed = read_case_list(fs::u8path(BRACKET_CASES_CASE_LIST));

// What the C solutions' headers say each case does to them: for each
// solution's name, the cases its header names, on any of its lines.
std::map<std::string, std::set<int>> cases_in_the_solutions_headers()
{
    // NAME<tab>LABEL<tab>NUMBERS, or "none", as the build read the headers.
    std::map<std::string, std::set<int>> named;
    std::istringstream lines(read_bytes(fs::u8path(BRACKET_CASES_SOLUTION_HEADERS)));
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

const std::map<std::string, std::set<int>> headers = cases_in_the_solutions_headers();

TEST(Descriptions, NameNoSolution)
{
    ASSERT_FALSE(headers.empty());
    // A name in brackets, as descriptions once named solutions, or a name
    // that no word of English is, such as stale_top.
    const std::regex in_brackets(R"(\(([a-z_]+)[,)]|, ([a-z_]+)\))");
    for (const ListedCase& described : listed) {
        for (const auto& [name, cases] : headers) {
            const bool as_a_word =
                name.find('_') != std::string::npos &&
                std::regex_search(described.description, std::regex("\\b" + name + "\\b"));
            bool bracketed = false;
            for (std::sregex_iterator
                     match(described.description.begin(), described.description.end(), in_brackets),
                 end;
                 match != end; ++match) {
                bracketed = bracketed || (*match)[1] == name || (*match)[2] == name;
            }
            EXPECT_FALSE(as_a_word || bracketed)
                << "case " << described.number << " names " << name
                << ", which the cases page lists from the headers: " << described.description;
        }
    }
}

// The C solutions in the last cell of each case's row of the cases page,
// `name` each, by the case's number.
std::map<int, std::set<std::string>> solutions_beside_each_case()
{
    std::map<int, std::set<std::string>> beside;
    const std::regex case_row(R"(^\| ([0-9]+) \|.*\| ([^|]*) \|$)");
    const std::regex quoted_name("`([a-z_]+)`");
    std::istringstream lines(read_bytes(fs::u8path(BRACKET_CASES_SOURCE_DIR) / "doc" / "cases.md"));
    for (std::string line; std::getline(lines, line);) {
        std::smatch row;
        if (!std::regex_match(line, row, case_row)) {
            continue;
        }
        std::set<std::string>& names = beside[std::stoi(row[1])];
        const std::string cell = row[2];
        for (std::sregex_iterator name(cell.begin(), cell.end(), quoted_name), end; name != end;
             ++name) {
            names.insert((*name)[1]);
        }
    }
    return beside;
}

TEST(CasesPage, NamesBesideEachCaseTheSolutionsWhoseHeadersNameIt)
{
    ASSERT_FALSE(headers.empty());
    std::map<int, std::set<std::string>> beside = solutions_beside_each_case();
    for (const ListedCase& described : listed) {
        if (described.source == "run") {
            continue;
        }
        std::set<std::string> expected;
        for (const auto& [name, cases] : headers) {
            if (cases.count(described.number) != 0) {
                expected.insert(name);
            }
        }
        ASSERT_EQ(beside.count(described.number), 1U)
            << "doc/cases.md has no row for case " << described.number;
        EXPECT_EQ(beside[described.number], expected) << "doc/cases.md, case " << described.number;
        beside.erase(described.number);
    }
    EXPECT_TRUE(beside.empty()) << "doc/cases.md has a row for case " << beside.begin()->first
                                << ", which the manifest does not list";
}

}  // namespace
