// A stack of the open brackets, in an array whose popped slots keep their
// brackets, as a C array does: the plain stack, and a branch for each pair of
// top and closer, which makes the same stack's decisions one by one.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model.hpp"
#include "search.hpp"

namespace shapes {

enum class Action { pop, skip, reject };

struct StackRules {
    // At a closer: the top, '\0' where nothing is open, and the bracket that
    // the array holds where the top would be, the one popped last.
    std::function<Action(char closer, char top, char stale)> at_closer;
    // At the end: whether the brackets still open, bottom first, pass.
    std::function<bool(const std::string& open)> at_end;
    // Whether a rule looks at the stale slots, which are then part of the state.
    bool sees_stale = false;
    // Whether the end takes some open brackets.
    bool ends_open = false;
};

inline Action right_action(char closer, char top)
{
    return top == opener_of(closer) ? Action::pop : Action::reject;
}

inline bool nothing_open(const std::string& open)
{
    return open.empty();
}

struct StackMachine {
    StackRules rules;
    struct State {
        std::string slots;
        std::size_t top = 0;
        bool rejected = false;
    };
    State start() const { return {}; }
    void step(State& state, char bracket) const
    {
        if (state.rejected) {
            return;
        }
        if (is_opener(bracket)) {
            if (state.top == state.slots.size()) {
                state.slots += bracket;
            } else {
                state.slots[state.top] = bracket;
            }
            ++state.top;
            return;
        }
        const char open = state.top == 0 ? '\0' : state.slots[state.top - 1];
        const char stale = state.top < state.slots.size() ? state.slots[state.top] : '\0';
        switch (rules.at_closer(bracket, open, stale)) {
            case Action::pop:
                state.top -= state.top == 0 ? 0 : 1;
                break;
            case Action::skip:
                break;
            case Action::reject:
                state.rejected = true;
                break;
        }
    }
    Answer answer(const State& state, std::size_t /*length*/) const
    {
        return !state.rejected && rules.at_end(state.slots.substr(0, state.top));
    }
    std::string key(const State& state) const
    {
        if (state.rejected) {
            return "#";
        }
        return rules.sees_stale
                   ? state.slots.substr(0, state.top) + '|' + state.slots.substr(state.top)
                   : state.slots.substr(0, state.top);
    }
    std::size_t least_to_accept(const State& state) const
    {
        return state.rejected ? never : rules.ends_open ? 0 : state.top;
    }
};

inline const StackRules right_stack_rules{[](char c, char t, char) { return right_action(c, t); },
                                          nothing_open};

// The right rules, but for CLOSER met with TOP, which gets ACTION.
inline StackRules stack_with(char closer, char top, Action action)
{
    return {
        [=](char c, char t, char) { return c == closer && t == top ? action : right_action(c, t); },
        nothing_open};
}

// The mistakes of a plain stack, one closer or one pair at a time, as a
// branch per closer or a shared comparison makes them.
inline std::vector<Cell> stack_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, StackRules rules) {
        cells.push_back(machine_cell(std::move(name), StackMachine{std::move(rules)}));
    };
    for (const char closer : closers) {
        const std::string name = bracket_name(closer);
        add(name + "WithNothingOpenSkipped", stack_with(closer, '\0', Action::skip));
        // With nothing open, the array's bottom slot still holds the opener
        // that a closed pair left there, and the closer is compared with it.
        add(name + "WithNothingOpenComparedWithTheStaleTop",
            {[closer](char c, char t, char stale) {
                 return c == closer && t == '\0' && stale == opener_of(c) ? Action::pop
                                                                          : right_action(c, t);
             },
             nothing_open, true});
        add(name + "OfTheWrongKindSkipped",
            {[closer](char c, char t, char) {
                 return c == closer && t != '\0' && t != opener_of(c) ? Action::skip
                                                                      : right_action(c, t);
             },
             nothing_open});
        for (const char opener : openers) {
            if (opener != opener_of(closer)) {
                add(name + "PopsA" + bracket_name(opener) + "Uncompared",
                    stack_with(closer, opener, Action::pop));
            }
        }
    }
    for (const char opener : openers) {
        add(bracket_name(opener) + "LeftOpenAccepted",
            {[](char c, char t, char) { return right_action(c, t); },
             [opener](const std::string& open) {
                 return std::all_of(open.begin(), open.end(),
                                    [opener](char b) { return b == opener; });
             },
             false, true});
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
                cells.push_back(machine_cell(bracket_name(closer) + "On" + on + verb,
                                             StackMachine{stack_with(closer, top, action)}));
            }
        }
    }
    return cells;
}

}  // namespace shapes
