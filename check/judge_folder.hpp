// The cases of a judge folder or a problem package, N.in beside N.ans, as
// check-cases runs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace check_cases {

struct JudgeCase {
    std::filesystem::path input;
    std::filesystem::path answer;
};

// The cases at PATH: a judge folder's, in the order of their numbers, then
// of their names; or, where PATH holds a folder data, a problem package's,
// those of data/sample and then those of data/secret, each folder of a
// group in the order of its name. Throws a Failure where a folder can't be
// read, there is no case, or a folder holds an input without its answer, an
// answer without its input, or either of them other than a regular file.
// Other files are no concern of it.
std::vector<JudgeCase> judge_cases(const std::filesystem::path& path);

// The words of the answer at PATH. Throws a Failure where it can't be read,
// or holds more than MOST_BYTES, which no output within the limit matches.
std::vector<std::string> answer_words(const std::filesystem::path& path, std::uint64_t most_bytes);

}  // namespace check_cases
