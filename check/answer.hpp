// The comparison of a solution's output with the case's answer, as the
// judges' default check makes it with case_sensitive set: word by word,
// whatever the white space between, letters as they are. The output comes
// in pieces as the solution writes it, and the comparison keeps no more of
// it than the word it is in, so that its memory does not grow with the
// output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace check_cases {

// The words of TEXT, split at the white space that the judges' check knows:
// space, form feed, line feed, carriage return and the two tabs.
std::vector<std::string> words_of(std::string_view text);

class AnswerComparison {
public:
    explicit AnswerComparison(std::vector<std::string> expected);

    // Takes the next piece of the output.
    void take(std::string_view output);
    // Whether the output, all of it taken, is the answer.
    bool matches() const;

private:
    std::vector<std::string> expected_;
    std::size_t next_ = 0;  // the word of the answer that the output is at
    std::string word_;      // the part of it read so far
    bool in_word_ = false;
    bool differs_ = false;
};

}  // namespace check_cases
