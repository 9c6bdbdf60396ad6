// The cases as the tests read them: the case list that the build wrote from
// the manifest, a line a case, NUMBER|GROUP|STATEMENTS|SOURCE|INPUT|ANSWER|
// DESCRIPTION, and the ten of every run beside them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "expected_cases.hpp"
#include "read_bytes.hpp"

struct ListedCase {
    int number = 0;
    std::string group;       // sample or secret
    std::string statements;  // both or empty-string
    std::string source;      // run, text or largest
    std::string input;       // the string; nest or openers for the largest
    std::string answer;      // O or X; empty for the ten
    std::string description;
};

// The cases of the list at PATH, in its order; none where it can't be read.
inline std::vector<ListedCase> read_case_list(const std::filesystem::path& path)
{
    std::vector<ListedCase> cases;
    std::istringstream lines(read_bytes(path));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find('|', start);
            fields.push_back(line.substr(start, end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        if (fields.size() != 7) {
            continue;
        }
        cases.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3], fields[4],
                         fields[5], fields[6]});
    }
    return cases;
}

// A case's string and answer, whatever its source: the ten as the program
// writes them, the largest as the build made them at the statement's
// longest length, in LARGEST_FOLDER.
struct JudgedCase {
    int number;
    std::string text;
    bool valid;
};

inline std::vector<JudgedCase> judged_cases(const std::vector<ListedCase>& listed,
                                            const std::filesystem::path& largest_folder)
{
    std::vector<JudgedCase> cases;
    for (const ListedCase& listed_case : listed) {
        if (listed_case.source == "run") {
            const ExpectedCase& run =
                expected_cases.at(static_cast<std::size_t>(listed_case.number - 1));
            cases.push_back({listed_case.number, run.text, run.letter == std::string("O")});
            continue;
        }
        std::string text = listed_case.input;
        if (listed_case.source == "largest") {
            text = read_bytes(largest_folder / (std::to_string(listed_case.number) + ".in"));
            text.resize(std::min(text.size(), text.find('\n')));
        }
        cases.push_back({listed_case.number, text, listed_case.answer == "O"});
    }
    return cases;
}
