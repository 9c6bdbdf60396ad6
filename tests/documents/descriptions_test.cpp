// What each case is for, as its description in the manifest says it: the
// C solutions it names in brackets are those whose headers name the case.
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

TEST(Descriptions, NameJustTheSolutionsWhoseHeadersNameTheCase)
{
    const std::map<std::string, std::set<int>> headers = cases_in_the_solutions_headers();
    ASSERT_FALSE(headers.empty());
    // Names in brackets, one or more: (one_counter), (stack_of_ten, half_stack).
    const std::regex names_in_brackets(R"(\(([a-z_]+(, [a-z_]+)*)\))");
    for (const ListedCase& described : listed) {
        if (described.source == "run") {
            continue;
        }
        std::set<std::string> named;
        for (std::sregex_iterator match(described.description.begin(), described.description.end(),
                                        names_in_brackets),
             end;
             match != end; ++match) {
            std::istringstream names(std::regex_replace((*match)[1].str(), std::regex(","), ""));
            for (std::string name; names >> name;) {
                named.insert(name);
                EXPECT_EQ(headers.count(name), 1U)
                    << "case " << described.number << " names " << name << ", which is no solution";
            }
        }
        std::set<std::string> expected;
        for (const auto& [solution, cases] : headers) {
            if (cases.count(described.number) != 0) {
                expected.insert(solution);
            }
        }
        EXPECT_EQ(named, expected) << "case " << described.number << ": " << described.description;
    }
}

}  // namespace
