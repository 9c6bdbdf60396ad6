// Reads the cases of a judge folder.
#include "judge_folder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include "answer.hpp"
#include "failure.hpp"

namespace check_cases {

namespace fs = std::filesystem;

namespace {

// A file that is there to be read, and not a folder, a pipe or a device,
// whose opening could fail or never return.
void require_regular_file(const fs::path& path)
{
    std::error_code error;
    // status follows a symbolic link, so a link to a regular file passes and a link to a folder
    // doesn't.
    const fs::file_status status = fs::status(path, error);
    if (error) {
        throw Failure{path.u8string(), error.message()};
    }
    if (!fs::is_regular_file(status)) {
        throw Failure{path.u8string(), "not a regular file"};
    }
}

// judge_cases compares a Failure's reason with this text to tell a folder without cases from a
// real failure.
const char* const no_cases = "no cases in it, as N.in beside N.ans";

// The cases of one folder, N.in beside N.ans, in the order of their
// numbers, then of their names.
std::vector<JudgeCase> cases_of_folder(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        throw Failure{folder.u8string(), error.message()};
    }
    // Each case's name, with whether its input and its answer are there.
    std::map<std::string, std::pair<bool, bool>> named;
    for (const fs::directory_entry& entry : entries) {
        const fs::path& path = entry.path();
        if (path.extension() == ".in") {
            // The first file of a name makes its entry with both marks false, so the two may come
            // in either order.
            named[path.stem().u8string()].first = true;
        } else if (path.extension() == ".ans") {
            named[path.stem().u8string()].second = true;
        }
    }
    std::vector<JudgeCase> cases;
    for (const auto& [name, present] : named) {
        const JudgeCase judge_case{folder / fs::u8path(name + ".in"),
                                   folder / fs::u8path(name + ".ans")};
        if (!present.first) {
            throw Failure{judge_case.answer.u8string(), "an answer without its input"};
        }
        if (!present.second) {
            throw Failure{judge_case.input.u8string(), "an input without its answer"};
        }
        // Only the extension was looked at above, so a folder named 3.in gets this far and is
        // refused here.
        require_regular_file(judge_case.input);
        require_regular_file(judge_case.answer);
        cases.push_back(judge_case);
    }
    if (cases.empty()) {
        throw Failure{folder.u8string(), no_cases};
    }
    // Numbers without leading zeros sort by length, then by text, which is their numeric order
    // with no conversion that could overflow: 9 has the key (1, "9") and 10 has (2, "10"). Other
    // names get the largest length and come after every number.
    const auto key = [](const JudgeCase& judge_case) {
        const std::string stem = judge_case.input.stem().u8string();
        const bool numbered = stem.find_first_not_of("0123456789") == std::string::npos;
        return std::make_pair(numbered ? stem.size() : std::string::npos, stem);
    };
    std::sort(cases.begin(), cases.end(),
              [&key](const JudgeCase& a, const JudgeCase& b) { return key(a) < key(b); });
    return cases;
}

}  // namespace

std::vector<JudgeCase> judge_cases(const fs::path& path)
{
    const fs::path data = path / "data";
    std::error_code error;
    // A path that can't be looked at also goes this way, and cases_of_folder then reports the
    // reason.
    if (!fs::is_directory(data, error)) {
        return cases_of_folder(path);
    }
    // A problem package: its samples, then its secret cases, in the folders
    // of their groups where the package has groups.
    std::vector<JudgeCase> cases;
    for (const char* group : {"sample", "secret"}) {
        if (!fs::is_directory(data / group, error)) {
            continue;
        }
        // The group's own folder is in the list too, since cases may lie directly in it.
        std::vector<fs::path> folders{data / group};
        for (fs::recursive_directory_iterator entry(data / group, error), end;
             !error && entry != end; entry.increment(error)) {
            if (entry->is_directory(error)) {
                folders.push_back(entry->path());
            }
        }
        // A failed step also puts the iterator at its end, so only the error tells a broken walk
        // from a finished one.
        if (error) {
            throw Failure{(data / group).u8string(), error.message()};
        }
        // The walk's order is unspecified; sorted, a folder comes before those inside it.
        std::sort(folders.begin(), folders.end());
        for (const fs::path& folder : folders) {
            std::vector<JudgeCase> found;
            try {
                found = cases_of_folder(folder);
            } catch (const Failure& failure) {
                // A folder that holds only other folders is no fault, but a case with a missing
                // half still stops the check.
                if (failure.reason != no_cases) {
                    throw;
                }
            }
            cases.insert(cases.end(), found.begin(), found.end());
        }
    }
    if (cases.empty()) {
        throw Failure{data.u8string(), "no cases in data/sample or data/secret"};
    }
    return cases;
}

std::vector<std::string> answer_words(const fs::path& path, std::uint64_t most_bytes)
{
    // Looked at again, because check reads each answer just before its run, when earlier runs have
    // passed since the listing.
    require_regular_file(path);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Failure{path.u8string(), "can't be read"};
    }
    std::string text;
    char buffer[4096];  // NOLINT(*-avoid-c-arrays): a buffer for istream::read
    // The last, short piece makes read fail, but gcount still counts it: 5000 bytes come as 4096
    // and then 904.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        // Tested at each piece, so a huge file is given up at most one buffer past the limit.
        if (text.size() > most_bytes) {
            throw Failure{path.u8string(), "longer than the output limit, which no output meets"};
        }
    }
    if (file.bad()) {
        throw Failure{path.u8string(), "can't be read"};
    }
    return words_of(text);
}

}  // namespace check_cases
