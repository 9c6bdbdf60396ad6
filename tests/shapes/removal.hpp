// Pair removal: while the string holds an adjacent matched pair that the
// loop's condition names, remove every pair that its body names, a round at
// a time; what is left must be nothing. Its mistakes: a pair left out of the
// condition or of the body; too few rounds, a fixed number of them or one
// fewer than half the length, where a nest deeper than that needs one a
// level; a scan that wraps round, pairing the last character with the
// first; and removal of the first occurrence of an opener's pair, a step
// for each position of the string, in too few passes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model.hpp"
#include "search.hpp"

namespace shapes {

struct RemovalRules {
    std::string tested = brackets;   // the pairs that the loop's condition names
    std::string removed = brackets;  // the pairs that its body removes
    // The most rounds for a string of N characters; none where unbounded.
    std::function<std::size_t(std::size_t n)> most_rounds;
};

inline Answer removal_answer(const std::string& input, const RemovalRules& rules)
{
    std::string text = input;
    const auto holds = [&text](const std::string& pairs) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const std::size_t at = pairs.find(text[i]);
            if (at != std::string::npos && at % 2 == 0 && text[i + 1] == pairs[at + 1]) {
                return true;
            }
        }
        return false;
    };
    const std::size_t most =
        rules.most_rounds ? rules.most_rounds(input.size()) : std::string::npos;
    for (std::size_t round = 0; round < most && holds(rules.tested); ++round) {
        const std::string before = text;
        for (std::size_t pair = 0; pair < rules.removed.size(); pair += 2) {
            std::string rest;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i + 1 < text.size() && text[i] == rules.removed[pair] &&
                    text[i + 1] == rules.removed[pair + 1]) {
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

// Pair removal that scans the string as a ring: each character is tested
// with the one after it, the last with the first, and the scan starts again
// after each pair it removes.
inline Answer wrapping_removal_answer(const std::string& input)
{
    std::string text = input;
    for (std::size_t i = 0; i < text.size() && text.size() > 1;) {
        const std::size_t next = (i + 1) % text.size();
        if (!closes(text[i], text[next])) {
            ++i;
            continue;
        }
        if (next == 0) {
            text = text.substr(1, text.size() - 2);
        } else {
            text.erase(i, 2);
        }
        i = 0;
    }
    return text.empty();
}

// Pair removal a step for each position of the original string, in a fixed
// number of passes over them: at each opener's position, the first
// occurrence of that opener's pair in what is left goes. A pair whose step
// comes before its inside is gone waits for the next pass, so that too few
// passes leave a nest whose kinds alternate in the wrong order.
inline Answer first_occurrence_removal_answer(const std::string& input, std::size_t passes)
{
    std::string text = input;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (const char bracket : input) {
            if (!is_opener(bracket)) {
                continue;
            }
            const std::size_t at = text.find(std::string{bracket, closer_of(bracket)});
            if (at != std::string::npos) {
                text.erase(at, 2);
            }
        }
    }
    return text.empty();
}

// Pair removal looks at the whole string at once: its machine keeps the
// string read so far, which is its state.
template <typename Removal>
struct RemovalMachine {
    Removal removal;
    struct State {
        std::string text;
    };
    State start() const { return {}; }
    void step(State& state, char bracket) const { state.text += bracket; }
    Answer answer(const State& state, std::size_t /*length*/) const { return removal(state.text); }
    std::string key(const State& state) const { return state.text; }
    std::size_t least_to_accept(const State& /*state*/) const { return 0; }
};

template <typename Removal>
Cell removal_cell(std::string name, Removal removal)
{
    return machine_cell(std::move(name), RemovalMachine<Removal>{std::move(removal)});
}

// The fixed numbers of rounds that the model tries: those contestants write,
// and the powers of two.
inline const std::vector<std::size_t> fixed_rounds{1,  2,  4,  8,   10,  12,  16, 20,
                                                   32, 50, 64, 100, 128, 200, 256};

inline std::vector<Cell> removal_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const RemovalRules& rules) {
        cells.push_back(removal_cell(std::move(name), [rules](const std::string& text) {
            return removal_answer(text, rules);
        }));
    };
    for (std::size_t pair = 0; pair < brackets.size(); pair += 2) {
        std::string others = brackets;
        others.erase(pair, 2);
        const std::string name = kind_name(brackets[pair]) + "Pair";
        add(name + "LeftOutOfTheLoopCondition", {others, brackets, nullptr});
        add(name + "LeftOutOfTheRemoval", {brackets, others, nullptr});
    }
    for (const std::size_t rounds : fixed_rounds) {
        add("RoundsFixedAt" + std::to_string(rounds),
            {brackets, brackets, [rounds](std::size_t) { return rounds; }});
        cells.back().shows_only_when_long = true;
    }
    add("RoundsOneFewerThanHalfTheLength",
        {brackets, brackets, [](std::size_t n) { return n / 2 == 0 ? 0 : n / 2 - 1; }});
    cells.push_back(removal_cell("ScanThatWrapsRound", wrapping_removal_answer));
    for (std::size_t passes = 1; passes <= 3; ++passes) {
        cells.push_back(removal_cell("FirstOccurrenceAtEachPositionIn" + std::to_string(passes) +
                                         (passes == 1 ? "Pass" : "Passes"),
                                     [passes](const std::string& text) {
                                         return first_occurrence_removal_answer(text, passes);
                                     }));
    }
    return cells;
}

}  // namespace shapes
