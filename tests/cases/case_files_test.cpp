// The cases as the manifest lists them and the build writes them: the case
// list, the folders of cases that are installed, and each case's answer.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "case_list.hpp"
#include "read_bytes.hpp"

namespace {

namespace fs = std::filesystem;

const std::vector<ListedCase> listed = read_case_list(fs::u8path(BRACKET_CASES_CASE_LIST));
const fs::path case_folders = fs::u8path(BRACKET_CASES_CASE_FOLDERS);

TEST(CaseList, ListsTheTenThenTheRestNumberedOn)
{
    ASSERT_GT(listed.size(), 10U) << BRACKET_CASES_CASE_LIST;
    int expected_number = 1;
    for (const ListedCase& listed_case : listed) {
        SCOPED_TRACE("case " + std::to_string(listed_case.number));
        // A gap would leave a case out of a judge that counts them.
        EXPECT_EQ(listed_case.number, expected_number++);
        EXPECT_EQ(listed_case.source == "run", listed_case.number <= 10) << listed_case.source;
        EXPECT_TRUE(listed_case.group == "sample" || listed_case.group == "secret");
        EXPECT_TRUE(listed_case.statements == "both" || listed_case.statements == "empty-string");
        // Only the statement that allows the empty string has the empty case.
        if (listed_case.source == "text" && listed_case.input.empty()) {
            EXPECT_EQ(listed_case.statements, "empty-string");
        }
    }
}

TEST(CaseList, AnswersAsTheJudgeDoes)
{
    for (const JudgedCase& judged : judged_cases(listed, case_folders / "largest-cases")) {
        EXPECT_EQ(judged.valid, is_correctly_nested(judged.text))
            << "case " << judged.number << " is answered " << (judged.valid ? "O" : "X");
    }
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

// The installed folders hold each case beyond the ten as N.in, N.ans and
// N.desc, in the folder of its kind, and nothing else.
TEST(CaseFolders, HoldEachCaseInTheFolderOfItsKind)
{
    std::map<std::string, std::vector<std::string>> expected{
        {"extra-cases", {}}, {"empty-case", {}}, {"largest-cases", {}}};
    for (const ListedCase& listed_case : listed) {
        if (listed_case.source == "run") {
            continue;
        }
        const std::string folder = listed_case.source == "largest"            ? "largest-cases"
                                   : listed_case.statements == "empty-string" ? "empty-case"
                                                                              : "extra-cases";
        const fs::path path = case_folders / folder / std::to_string(listed_case.number);
        for (const char* extension : {".in", ".ans", ".desc"}) {
            expected[folder].push_back(std::to_string(listed_case.number) + extension);
        }
        if (listed_case.source == "text") {
            EXPECT_EQ(read_bytes(fs::path(path) += ".in"), listed_case.input + "\n");
        }
        EXPECT_EQ(read_bytes(fs::path(path) += ".ans"), listed_case.answer + "\n");
        EXPECT_EQ(read_bytes(fs::path(path) += ".desc"), listed_case.description + "\n");
    }
    for (auto& [folder, names] : expected) {
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names_in(case_folders / folder), names) << folder;
    }
}

}  // namespace
