// Models of the shapes that bracket checkers take, each right, and each with
// every single mistake that its shape invites: the table of shapes and
// cells. A cell is one mistake of one shape; a case fills the cell where the
// shape with that mistake answers it differently from the right answer. The
// table is built from the six characters and the shapes' rules alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bracket_check.hpp"

namespace shapes {

// What a checker answers: O (true), X (false), or nothing, where it would
// run for ever.
using Answer = std::optional<bool>;

struct Cell {
    std::string name;
    std::function<Answer(const std::string& text)> answer;
};

struct Shape {
    std::string name;
    std::function<Answer(const std::string& text)> answer;  // without a mistake
    std::vector<Cell> cells;
    // The longest text the model is run on: pair removal takes quadratic time
    // on a deep nest, which the largest cases are there to show.
    std::size_t longest = std::string::npos;
};

// The cell NAME whose model is MODEL run with the mistake's RULES.
template <typename Rules>
Cell cell_of(std::string name, Answer (*model)(const std::string&, const Rules&),
             const Rules& rules)
{
    return {std::move(name),
            [model, rules](const std::string& text) { return model(text, rules); }};
}

inline const std::string openers = "([{";
inline const std::string closers = ")]}";
inline const std::string brackets = "()[]{}";

inline std::string kind_name(char bracket)
{
    const std::size_t kind = is_opener(bracket) ? openers.find(bracket) : closers.find(bracket);
    return std::array<const char*, 3>{"Round", "Square", "Curly"}.at(kind);
}

// A bracket's name as a cell's name shows it: RoundOpener, CurlyCloser.
inline std::string bracket_name(char bracket)
{
    return kind_name(bracket) + (is_opener(bracket) ? "Opener" : "Closer");
}

inline char closer_of(char opener)
{
    return closers[openers.find(opener)];
}

// --- A stack of the open brackets, in an array whose popped slots keep
// their brackets, as a C array does.

enum class Action { pop, skip, reject };

struct StackRules {
    bool parity_check_first = false;
    // At a closer: the top, '\0' where nothing is open, and the bracket that
    // the array holds where the top would be, the one popped last.
    std::function<Action(char closer, char top, char stale)> at_closer;
    // At the end: whether the brackets still open, bottom first, pass.
    std::function<bool(const std::string& open)> at_end;
};

inline Action right_action(char closer, char top)
{
    return top == opener_of(closer) ? Action::pop : Action::reject;
}

inline bool nothing_open(const std::string& open)
{
    return open.empty();
}

inline Answer stack_answer(const std::string& text, const StackRules& rules)
{
    if (rules.parity_check_first && text.size() % 2 == 1) {
        return false;
    }
    std::string slots;
    std::size_t top = 0;
    for (const char bracket : text) {
        if (is_opener(bracket)) {
            if (top == slots.size()) {
                slots += bracket;
            } else {
                slots[top] = bracket;
            }
            ++top;
            continue;
        }
        const char open = top == 0 ? '\0' : slots[top - 1];
        const char stale = top < slots.size() ? slots[top] : '\0';
        switch (rules.at_closer(bracket, open, stale)) {
            case Action::pop:
                top -= top == 0 ? 0 : 1;
                break;
            case Action::skip:
                break;
            case Action::reject:
                return false;
        }
    }
    return rules.at_end(slots.substr(0, top));
}

// The right rules, but for CLOSER met with TOP, which gets ACTION.
inline StackRules stack_with(char closer, char top, Action action, bool parity)
{
    return {
        parity,
        [=](char c, char t, char) { return c == closer && t == top ? action : right_action(c, t); },
        nothing_open};
}

// The mistakes of a plain stack, one closer or one pair at a time, as a
// branch per closer or a shared comparison makes them.
inline std::vector<Cell> stack_cells(bool parity)
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const StackRules& rules) {
        cells.push_back(cell_of(std::move(name), stack_answer, rules));
    };
    for (const char closer : closers) {
        const std::string name = bracket_name(closer);
        add(name + "WithNothingOpenSkipped", stack_with(closer, '\0', Action::skip, parity));
        // With nothing open, the array's bottom slot still holds the opener
        // that a closed pair left there, and the closer is compared with it.
        add(name + "WithNothingOpenComparedWithTheStaleTop",
            {parity,
             [closer](char c, char t, char stale) {
                 return c == closer && t == '\0' && stale == opener_of(c) ? Action::pop
                                                                          : right_action(c, t);
             },
             nothing_open});
        add(name + "OfTheWrongKindSkipped",
            {parity,
             [closer](char c, char t, char) {
                 return c == closer && t != '\0' && t != opener_of(c) ? Action::skip
                                                                      : right_action(c, t);
             },
             nothing_open});
        for (const char opener : openers) {
            if (opener != opener_of(closer)) {
                add(name + "PopsA" + bracket_name(opener) + "Uncompared",
                    stack_with(closer, opener, Action::pop, parity));
            }
        }
    }
    for (const char opener : openers) {
        add(bracket_name(opener) + "LeftOpenAccepted",
            {parity, [](char c, char t, char) { return right_action(c, t); },
             [opener](const std::string& open) {
                 return std::all_of(open.begin(), open.end(),
                                    [opener](char b) { return b == opener; });
             }});
    }
    return cells;
}

// A branch for each pair of top and closer: each branch can do the wrong
// one of popping, skipping and rejecting.
inline std::vector<Cell> pair_branch_cells()
{
    std::vector<Cell> cells;
    for (const char closer : closers) {
        for (const char top : std::string("\0([{", 4)) {
            const std::string on = top == '\0' ? "Nothing" : bracket_name(top);
            for (const auto& [action, verb] :
                 {std::pair{Action::pop, "Popped"}, std::pair{Action::skip, "Skipped"},
                  std::pair{Action::reject, "Rejected"}}) {
                // With nothing open, popping is skipping.
                if (action == right_action(closer, top) || (top == '\0' && action == Action::pop)) {
                    continue;
                }
                cells.push_back(cell_of(bracket_name(closer) + "On" + on + verb, stack_answer,
                                        stack_with(closer, top, action, false)));
            }
        }
    }
    return cells;
}

// --- A count per kind beside a stack: the counts say whether a closer's
// kind is open, and whether everything closed at the end; the stack only
// compares kinds.

struct CountRules {
    char skipped_when_not_open = '\0';  // a closer taken for no fault where its count is 0
    char skipped_on_another_kind = '\0';
    char left_out_at_the_end = '\0';  // an opener whose count the end does not check
};

inline Answer count_answer(const std::string& text, const CountRules& rules)
{
    std::array<int, 3> counts{};
    std::string open;
    for (const char bracket : text) {
        if (is_opener(bracket)) {
            open += bracket;
            ++counts.at(openers.find(bracket));
            continue;
        }
        int& count = counts.at(closers.find(bracket));
        if (count == 0) {
            if (bracket == rules.skipped_when_not_open) {
                continue;
            }
            return false;
        }
        if (open.back() != opener_of(bracket)) {
            if (bracket == rules.skipped_on_another_kind) {
                continue;
            }
            return false;
        }
        open.pop_back();
        --count;
    }
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        if (counts.at(kind) != 0 && openers[kind] != rules.left_out_at_the_end) {
            return false;
        }
    }
    return true;
}

inline std::vector<Cell> count_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const CountRules& rules) {
        cells.push_back(cell_of(std::move(name), count_answer, rules));
    };
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const char closer = closers[kind];
        add(bracket_name(closer) + "WithItsCountAtZeroSkipped", {closer, '\0', '\0'});
        add(bracket_name(closer) + "OfTheWrongKindSkipped", {'\0', closer, '\0'});
        add(bracket_name(openers[kind]) + "CountLeftOutAtTheEnd", {'\0', '\0', openers[kind]});
    }
    return cells;
}

// --- A stack that pushes every bracket that does not close its top, closers
// too: the one decision is whether a bracket closes the top, for each pair.

inline Answer push_unmatched_answer(const std::string& text, char wrong_top, char wrong_bracket)
{
    std::string stack;
    for (const char bracket : text) {
        const bool closes = !stack.empty() && is_opener(stack.back()) && !is_opener(bracket) &&
                            opener_of(bracket) == stack.back();
        const bool flipped =
            !stack.empty() && stack.back() == wrong_top && bracket == wrong_bracket;
        if (closes != flipped) {
            stack.pop_back();
        } else {
            stack += bracket;
        }
    }
    return stack.empty();
}

// The pairs whose decision a mistake in comparing kinds turns: every pair of
// one kind, and an opener with a closer of another kind.
inline std::vector<Cell> push_unmatched_cells()
{
    std::vector<Cell> cells;
    for (const char top : brackets) {
        for (const char bracket : brackets) {
            const bool same_kind = kind_name(top) == kind_name(bracket);
            if (same_kind || (is_opener(top) && !is_opener(bracket))) {
                cells.push_back(
                    {bracket_name(bracket) + "On" + bracket_name(top) + "Decided" +
                         (same_kind && is_opener(top) && !is_opener(bracket) ? "NotToClose"
                                                                             : "ToClose"),
                     [top, bracket](const std::string& text) {
                         return push_unmatched_answer(text, top, bracket);
                     }});
            }
        }
    }
    return cells;
}

// --- Pair removal: while the string holds an adjacent matched pair that the
// loop's condition names, remove every pair that its body names; what is
// left must be nothing.

inline Answer removal_answer(std::string text, const std::string& tested,
                             const std::string& removed)
{
    const auto holds = [&text](const std::string& pairs) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const std::size_t at = pairs.find(text[i]);
            if (at != std::string::npos && at % 2 == 0 && text[i + 1] == pairs[at + 1]) {
                return true;
            }
        }
        return false;
    };
    while (holds(tested)) {
        const std::string before = text;
        for (std::size_t pair = 0; pair < removed.size(); pair += 2) {
            std::string rest;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i + 1 < text.size() && text[i] == removed[pair] &&
                    text[i + 1] == removed[pair + 1]) {
                    ++i;
                } else {
                    rest += text[i];
                }
            }
            text = rest;
        }
        if (text == before) {
            return std::nullopt;  // nothing removed, and the condition holds for ever
        }
    }
    return text.empty();
}

inline std::vector<Cell> removal_cells()
{
    std::vector<Cell> cells;
    for (std::size_t pair = 0; pair < brackets.size(); pair += 2) {
        std::string others = brackets;
        others.erase(pair, 2);
        const std::string name = kind_name(brackets[pair]) + "Pair";
        cells.push_back({name + "LeftOutOfTheLoopCondition", [others](const std::string& text) {
                             return removal_answer(text, others, brackets);
                         }});
        cells.push_back({name + "LeftOutOfTheRemoval", [others](const std::string& text) {
                             return removal_answer(text, brackets, others);
                         }});
    }
    return cells;
}

// --- Explicit checks of the length before a stack: the empty string is
// valid, one character is not, nor is any odd length.

struct LengthRules {
    bool empty_valid = true;
    std::size_t longest_invalid_short = 1;  // the check for one character: n == 1, or n <= 2
    std::size_t shortest_valid_short = 0;   // the empty check: n == 0, or n <= 1
    bool odd_invalid = true;
    bool even_checked = false;  // the parity check's remainder turned: even lengths answered X
};

inline Answer length_answer(const std::string& text, const LengthRules& rules)
{
    const std::size_t n = text.size();
    if (n == 0) {
        return rules.empty_valid;
    }
    if (n <= rules.shortest_valid_short) {
        return true;
    }
    if (n <= rules.longest_invalid_short) {
        return false;
    }
    if (n % 2 == 1) {
        return !rules.odd_invalid;
    }
    if (rules.even_checked) {
        return false;
    }
    return is_correctly_nested(text);
}

inline std::vector<Cell> length_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const LengthRules& rules) {
        cells.push_back(cell_of(std::move(name), length_answer, rules));
    };
    add("EmptyStringRejected", {false, 1, 0, true, false});
    add("OneCharacterAccepted", {true, 0, 1, true, false});
    add("TwoCharactersRejected", {true, 2, 0, true, false});
    add("OddLengthAccepted", {true, 1, 0, false, false});
    add("EvenLengthRejected", {true, 1, 0, true, true});
    return cells;
}

inline std::vector<Shape> solution_shapes()
{
    const auto stack = [](bool parity) {
        const StackRules rules{parity, [](char c, char t, char) { return right_action(c, t); },
                               nothing_open};
        return [rules](const std::string& text) { return stack_answer(text, rules); };
    };
    constexpr std::size_t quadratic_longest = 1000;
    return {
        {"PlainStack", stack(false), stack_cells(false)},
        {"StackBehindAParityCheck", stack(true), stack_cells(true)},
        {"BranchPerPair", stack(false), pair_branch_cells()},
        {"CountPerKindBesideAStack", [](const std::string& text) { return count_answer(text, {}); },
         count_cells()},
        {"StackThatPushesTheUnmatched",
         [](const std::string& text) { return push_unmatched_answer(text, '\0', '\0'); },
         push_unmatched_cells()},
        {"PairRemoval",
         [](const std::string& text) { return removal_answer(text, brackets, brackets); },
         removal_cells(), quadratic_longest},
        {"LengthChecksBeforeAStack",
         [](const std::string& text) { return length_answer(text, {}); }, length_cells()},
    };
}

}  // namespace shapes
