// The search of every short string for those that a cell answers wrong: a
// breadth-first walk, a length at a time, of the states that the strings
// leave the right check, the cell's machine and the pre-checks in. Strings
// that leave all three in the same states answer every continuation alike,
// so each state is walked once; the first string found for it stands for
// the rest. A state where both the right check and the cell answer X
// whatever follows can lead to no witness, and is left.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "compositions.hpp"
#include "model.hpp"

namespace shapes {

// Characters no string can add to reach an answer of O: a machine's
// least_to_accept(state) gives how many more characters it reads at least
// before it can answer O, and this where it never can.
inline constexpr std::size_t never = std::string::npos;

// The right check, as a machine: the open brackets, or that some closer
// failed.
struct RightMachine {
    struct State {
        std::string open;
        bool failed = false;
    };
    State start() const { return {}; }
    void step(State& state, char bracket) const
    {
        if (state.failed) {
            return;
        }
        if (is_opener(bracket)) {
            state.open += bracket;
        } else if (state.open.empty() || state.open.back() != opener_of(bracket)) {
            state.failed = true;
        } else {
            state.open.pop_back();
        }
    }
    Answer answer(const State& state, std::size_t /*length*/) const
    {
        return !state.failed && state.open.empty();
    }
    std::string key(const State& state) const { return state.failed ? "#" : state.open; }
    std::size_t least_to_accept(const State& state) const
    {
        return state.failed ? never : state.open.size();
    }
};

// The most states a length may hold before the search gives up.
inline constexpr std::size_t most_states = 1U << 20U;

template <typename Machine>
SearchResult search_witnesses(const Machine& machine, unsigned required, std::size_t length,
                              bool empty_allowed)
{
    struct Node {
        RightMachine::State right;
        typename Machine::State cell;
        PreCheckState pre;
        std::string text;
    };
    const RightMachine right;
    SearchResult result;
    Witnesses& found = result.witnesses;
    std::vector<Node> level{{right.start(), machine.start(), {}, ""}};
    for (std::size_t n = 0; !level.empty(); ++n) {
        for (const Node& node : level) {
            if (n == 0 && !empty_allowed) {
                continue;
            }
            const unsigned answering = answering_pre_checks(node.pre, n);
            if ((answering & required & ~unsigned{empty}) == 0 &&
                machine.answer(node.cell, n) != right.answer(node.right, n)) {
                // The first found is as short as any, since each length is walked in turn.
                found.emplace(answering, node.text);
            }
        }
        if (n == length) {
            break;
        }
        std::vector<Node> next;
        std::unordered_set<std::string> seen;
        for (const Node& node : level) {
            for (const char bracket : brackets) {
                if (n == 0 && (required & first_closer) != 0 && !is_opener(bracket)) {
                    continue;
                }
                Node child = node;
                right.step(child.right, bracket);
                machine.step(child.cell, bracket);
                step(child.pre, bracket);
                child.text += bracket;
                std::size_t apart = 0;
                for (const int balance : child.pre.balance) {
                    apart += static_cast<std::size_t>(std::abs(balance));
                }
                // Counts that no string within the length balances again, or an
                // answer of X on both sides whatever follows within it.
                const std::size_t left = length - n - 1;
                const auto too_far = [left](std::size_t least) {
                    return least == never || least > left;
                };
                if (((required & counts) != 0 && apart > left) ||
                    (too_far(right.least_to_accept(child.right)) &&
                     too_far(machine.least_to_accept(child.cell)) &&
                     !machine.answer(child.cell, n + 1).value_or(true) &&
                     !right.answer(child.right, n + 1).value_or(true))) {
                    continue;
                }
                std::string key = right.key(child.right);
                key += '\x1f';
                key += machine.key(child.cell);
                key += '\x1f';
                key += child.pre.first;
                key += child.pre.last;
                for (const int side : child.pre.balance) {
                    key += static_cast<char>('A' + side + 16);
                }
                if (seen.insert(std::move(key)).second) {
                    next.push_back(std::move(child));
                }
                if (next.size() > most_states) {
                    result.complete = false;
                    return result;
                }
            }
        }
        level = std::move(next);
    }
    return result;
}

// The cell NAME whose model is MACHINE: its answer on a whole string, and the
// search of the short ones.
template <typename Machine>
Cell machine_cell(std::string name, Machine machine)
{
    return {std::move(name), checker_of(machine),
            [machine](unsigned required, std::size_t length, bool empty_allowed) {
                return search_witnesses(machine, required, length, empty_allowed);
            }};
}

}  // namespace shapes
