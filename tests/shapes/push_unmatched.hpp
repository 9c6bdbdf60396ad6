// A stack that pushes every bracket that does not close its top, closers
// too: the one decision is whether a bracket closes the top, for each pair,
// and a mistake decides one pair the wrong way.
#pragma once

#include <string>
#include <vector>

#include "model.hpp"
#include "search.hpp"

namespace shapes {

struct PushUnmatchedMachine {
    char wrong_top = '\0';      // the pair whose decision is turned: this top,
    char wrong_bracket = '\0';  // and this bracket on it
    struct State {
        std::string stack;
    };
    State start() const { return {}; }
    void step(State& state, char bracket) const
    {
        const bool closing = !state.stack.empty() && closes(state.stack.back(), bracket);
        const bool flipped =
            !state.stack.empty() && state.stack.back() == wrong_top && bracket == wrong_bracket;
        if (closing != flipped) {
            state.stack.pop_back();
        } else {
            state.stack += bracket;
        }
    }
    Answer answer(const State& state, std::size_t /*length*/) const { return state.stack.empty(); }
    std::string key(const State& state) const { return state.stack; }
    std::size_t least_to_accept(const State& state) const { return state.stack.size(); }
};

// The pairs whose decision a mistake in comparing kinds turns: every pair of
// one kind, and an opener with a closer of another kind.
inline std::vector<Cell> push_unmatched_cells()
{
    std::vector<Cell> cells;
    for (const char top : brackets) {
        for (const char bracket : brackets) {
            const bool same_kind = kind_name(top) == kind_name(bracket);
            if (same_kind || (is_opener(top) && !is_opener(bracket))) {
                const bool would_close = same_kind && is_opener(top) && !is_opener(bracket);
                cells.push_back(machine_cell(bracket_name(bracket) + "On" + bracket_name(top) +
                                                 "Decided" +
                                                 (would_close ? "NotToClose" : "ToClose"),
                                             PushUnmatchedMachine{top, bracket}));
            }
        }
    }
    return cells;
}

}  // namespace shapes
