// A count per kind beside a stack: the counts say whether a closer's kind is
// open, and whether everything closed at the end; the stack only compares
// kinds. Its mistakes: a closer let through where its count is 0, or where
// the top is of another kind; a count left out at the end; and the stack
// left out altogether, each closer compared only with the character just
// before it, as solutions that keep no stack do.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model.hpp"
#include "search.hpp"

namespace shapes {

struct CountRules {
    char skipped_when_not_open = '\0';  // a closer taken for no fault where its count is 0
    char skipped_on_another_kind = '\0';
    char left_out_at_the_end = '\0';   // an opener whose count the end does not check
    bool neighbour_for_stack = false;  // a closer compared with the character before it
};

struct CountMachine {
    CountRules rules;
    struct State {
        std::array<int, 3> counts{};
        std::string open;
        char previous = '\0';
        bool rejected = false;
    };
    State start() const { return {}; }
    void step(State& state, char bracket) const
    {
        const char previous = state.previous;
        state.previous = bracket;
        if (state.rejected) {
            return;
        }
        if (is_opener(bracket)) {
            if (!rules.neighbour_for_stack) {
                state.open += bracket;
            }
            ++state.counts.at(openers.find(bracket));
            return;
        }
        int& count = state.counts.at(closers.find(bracket));
        if (count == 0) {
            state.rejected = bracket != rules.skipped_when_not_open;
            return;
        }
        if (rules.neighbour_for_stack) {
            state.rejected = is_opener(previous) && previous != opener_of(bracket);
            --count;
            return;
        }
        if (state.open.back() != opener_of(bracket)) {
            state.rejected = bracket != rules.skipped_on_another_kind;
            return;
        }
        state.open.pop_back();
        --count;
    }
    Answer answer(const State& state, std::size_t /*length*/) const
    {
        if (state.rejected) {
            return false;
        }
        for (std::size_t kind = 0; kind < state.counts.size(); ++kind) {
            if (state.counts.at(kind) != 0 && openers[kind] != rules.left_out_at_the_end) {
                return false;
            }
        }
        return true;
    }
    std::string key(const State& state) const
    {
        if (state.rejected) {
            return "#";
        }
        std::string key = state.open;
        for (const int count : state.counts) {
            key += static_cast<char>('A' + count);
        }
        if (rules.neighbour_for_stack) {
            key += state.previous;
        }
        return key;
    }
    std::size_t least_to_accept(const State& state) const
    {
        if (state.rejected) {
            return never;
        }
        std::size_t open = 0;
        for (std::size_t kind = 0; kind < state.counts.size(); ++kind) {
            open += openers[kind] == rules.left_out_at_the_end
                        ? 0
                        : static_cast<std::size_t>(state.counts.at(kind));
        }
        return open;
    }
};

inline std::vector<Cell> count_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const CountRules& rules) {
        cells.push_back(machine_cell(std::move(name), CountMachine{rules}));
    };
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const char closer = closers[kind];
        add(bracket_name(closer) + "WithItsCountAtZeroSkipped", {closer, '\0', '\0', false});
        add(bracket_name(closer) + "OfTheWrongKindSkipped", {'\0', closer, '\0', false});
        add(bracket_name(openers[kind]) + "CountLeftOutAtTheEnd",
            {'\0', '\0', openers[kind], false});
    }
    add("NeighbourTestInPlaceOfTheStack", {'\0', '\0', '\0', true});
    return cells;
}

}  // namespace shapes
