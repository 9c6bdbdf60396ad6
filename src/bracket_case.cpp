// Draws one bracket case, tracking the open brackets on a stack as it goes.
#include "bracket_case.hpp"

#include <stack>

namespace bracket_cases {

namespace {

constexpr int bracket_kinds = 3;
// Indexed by a draw modulo 6: the three openers, then their closers in the
// same order.
constexpr char brackets[] = {'(', '{', '[', ')', ']', '}'};
constexpr char openers_of_closers[] = {'(', '[', '{'};

}  // namespace

BracketCase generate_case(int length, const RandomSource& next_random)
{
    std::string text;
    std::stack<char> open_brackets;
    bool mismatched = false;

    for (int drawn = 0; drawn < length; ++drawn) {
        int value = next_random() % (2 * bracket_kinds);
        if (open_brackets.empty()) {
            value %= bracket_kinds;
        }
        text += brackets[value];
        if (value < bracket_kinds) {
            open_brackets.push(brackets[value]);
        } else if (open_brackets.top() == openers_of_closers[value - bracket_kinds]) {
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
