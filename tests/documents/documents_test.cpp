// The documents: the page the build makes stands in the source as the build
// makes it, and every fact that a person wrote into a document is the one
// the problem's description gives, found by the way documents write it.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// A way that documents write a fact: the pattern, whose first group is the
// value, and the values it may have.
struct Rule {
    std::string fact;
    std::regex pattern;
    std::set<std::string> values;
    bool in_contributing;   // whether CONTRIBUTING.md, for maintainers, is held to it too
    std::size_t least = 0;  // values below this are no concern of the rule
};

// The lengths that documents may name: the longest string's default and
// most, the length from which the slow submission is shipped, and those of
// the presets' variants.
std::set<std::string> lengths()
{
    std::set<std::string> values{facts.at("longest_default"), facts.at("longest_most"),
                                 facts.at("slow_from"), facts.at("longest_listed")};
    const std::string presets = read_bytes(source / "CMakePresets.json");
    const std::regex preset_length(R"re("BRACKET_CASES_LONGEST": "([0-9]+)")re");
    for (std::sregex_iterator match(presets.begin(), presets.end(), preset_length), end;
         match != end; ++match) {
        values.insert((*match)[1]);
    }
    return values;
}

std::vector<Rule> rules()
{
    return {
        {"the time limit",
         std::regex(R"(\b([0-9]+(?:\.[0-9]+)?) (?:seconds?|s)\b)"),
         {facts.at("time_limit")},
         false},
        // What a setter who copies the cases to another judge must allow:
        // the shipped cases are the default build's.
        {"the longest shipped case's length",
         std::regex(R"(longest cases have ([0-9]+) characters)"),
         {facts.at("longest_default")},
         true},
        {"a length", std::regex(R"(\b([0-9]{5,})\b)"), lengths(), true},
        {"a length", std::regex(R"(\b([0-9]+) characters?\b)"), lengths(), true, 10},
        {"the version", std::regex(R"(\b([0-9]+\.[0-9]+\.[0-9]+)\b)"), {facts.at("version")}, true},
        {"a limit of check-cases",
         std::regex(R"(\b([0-9]+) MiB\b)"),
         {facts.at("memory_limit"), facts.at("output_limit")},
         false},
        {"a time limit in milliseconds",
         std::regex(R"(\b([0-9]+) ms\b)"),
         {facts.at("time_limit_ms"), facts.at("short_time_limit_ms")},
         false},
        {"Kattis's time multiplier",
         std::regex(R"(time_multiplier`?,? (?:which is )?([0-9]+))"),
         {facts.at("time_multiplier")},
         true},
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
    int checked = 0;
    for (const fs::path& document : documents()) {
        // The page the build makes has its facts from the build.
        if (document.filename() == "cases.md") {
            continue;
        }
        const bool contributing = document.filename() == "CONTRIBUTING.md";
        const std::vector<std::string> lines = lines_of(read_bytes(document));
        for (std::size_t line = 0; line < lines.size(); ++line) {
            for (const Rule& rule : all) {
                if (contributing && !rule.in_contributing) {
                    continue;
                }
                for (std::sregex_iterator
                         match(lines[line].begin(), lines[line].end(), rule.pattern),
                     end;
                     match != end; ++match) {
                    const std::string value = (*match)[1];
                    if (rule.least > 0 && value.size() < 10 && std::stoul(value) < rule.least) {
                        continue;
                    }
                    ++checked;
                    EXPECT_EQ(rule.values.count(value), 1U)
                        << fs::relative(document, source).generic_string() << ":" << line + 1
                        << ": '" << (*match)[0] << "' is not " << rule.fact
                        << " that the description gives";
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no fact found in the documents";
}

}  // namespace
