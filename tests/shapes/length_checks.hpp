// Explicit checks of the length before a stack: the empty string is valid,
// one character is not, nor is any odd length; a mistake gets one of them
// wrong.
#pragma once

#include <string>
#include <vector>

#include "model.hpp"
#include "search.hpp"

namespace shapes {

struct LengthRules {
    bool empty_valid = true;
    std::size_t longest_invalid_short = 1;  // the check for one character: n == 1, or n <= 2
    std::size_t shortest_valid_short = 0;   // the empty check: n == 0, or n <= 1
    bool odd_invalid = true;
    bool even_checked = false;  // the parity check's remainder turned: even lengths answered X
};

// The checks of the length, then the right stack, which reads the string
// as it comes, whatever the checks will say of its length.
struct LengthMachine {
    LengthRules rules;
    using State = RightMachine::State;
    State start() const { return {}; }
    void step(State& state, char bracket) const { RightMachine{}.step(state, bracket); }
    Answer answer(const State& state, std::size_t n) const
    {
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
        return RightMachine{}.answer(state, n);
    }
    std::string key(const State& state) const { return RightMachine{}.key(state); }
    std::size_t least_to_accept(const State& /*state*/) const { return 0; }
};

inline std::vector<Cell> length_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const LengthRules& rules) {
        cells.push_back(machine_cell(std::move(name), LengthMachine{rules}));
    };
    add("EmptyStringRejected", {false, 1, 0, true, false});
    add("OneCharacterAccepted", {true, 0, 1, true, false});
    add("TwoCharactersRejected", {true, 2, 0, true, false});
    add("OddLengthAccepted", {true, 1, 0, false, false});
    add("EvenLengthRejected", {true, 1, 0, true, true});
    return cells;
}

}  // namespace shapes
