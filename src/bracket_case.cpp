// Draws one bracket case, tracking the open brackets on a stack as it goes.
#include "bracket_case.hpp"

#include <cstddef>
#include <stack>
#include <string_view>

namespace bracket_cases {

namespace {

// A draw modulo 6 indexes this: the openers first, so that a draw modulo 3
// can only pick an opener. Note that 1 and 4 are not a pair.
constexpr std::string_view brackets = "({[)]}";
constexpr std::size_t opener_kinds = 3;

constexpr char opener_of(char closer)
{
    switch (closer) {
        case ')':
            return '(';
        case ']':
            return '[';
        default:
            return '{';
    }
}

}  // namespace

BracketCase generate_case(int length, const RandomSource& next_random)
{
    std::string text;
    std::stack<char> open_brackets;
    bool mismatched = false;

    for (int drawn = 0; drawn < length; ++drawn) {
        std::size_t value = static_cast<std::size_t>(next_random()) % brackets.size();
        if (open_brackets.empty()) {
            value %= opener_kinds;
        }
        const char bracket = brackets[value];
        text += bracket;
        if (value < opener_kinds) {
            open_brackets.push(bracket);
        } else if (open_brackets.top() == opener_of(bracket)) {
            open_brackets.pop();
        } else {
            // The unmatched opener stays open: a later closer may still match it.
            mismatched = true;
        }
    }

    const bool valid = open_brackets.empty() && !mismatched;
    return {text, valid ? Verdict::valid : Verdict::invalid};
}

}  // namespace bracket_cases
