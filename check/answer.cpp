// The word-by-word comparison of a solution's output with the case's answer.
#include "answer.hpp"

#include <utility>

namespace check_cases {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

}  // namespace

std::vector<std::string> words_of(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (!is_space(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

AnswerComparison::AnswerComparison(std::vector<std::string> expected)
    : expected_(std::move(expected))
{
}

void AnswerComparison::take(std::string_view output)
{
    for (const char c : output) {
        if (differs_) {
            return;
        }
        if (is_space(c)) {
            if (in_word_) {
                differs_ = word_ != expected_[next_];
                ++next_;
                word_.clear();
                in_word_ = false;
            }
            continue;
        }
        if (!in_word_) {
            // A word more than the answer has.
            if (next_ == expected_.size()) {
                differs_ = true;
                return;
            }
            in_word_ = true;
        }
        word_ += c;
        // Longer than the answer's word: it can't be that word any more.
        differs_ = word_.size() > expected_[next_].size();
    }
}

bool AnswerComparison::matches() const
{
    if (differs_) {
        return false;
    }
    if (in_word_) {
        return word_ == expected_[next_] && next_ + 1 == expected_.size();
    }
    return next_ == expected_.size();
}

}  // namespace check_cases
