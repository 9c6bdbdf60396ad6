// The shapes that bracket checkers take, each right as it stands, with every
// single mistake it invites: the table of shapes and cells that the cases
// fill, behind every set of pre-checks (compositions.hpp).
#pragma once

#include <string>
#include <vector>

#include "counts.hpp"
#include "length_checks.hpp"
#include "model.hpp"
#include "partner.hpp"
#include "push_unmatched.hpp"
#include "removal.hpp"
#include "stack.hpp"

namespace shapes {

inline std::vector<Shape> solution_shapes()
{
    // Pair removal and partner search take quadratic time on a deep nest,
    // which the cases at the largest length show by time alone.
    constexpr std::size_t quadratic_longest = 1000;
    return {
        {"PlainStack", checker_of(StackMachine{right_stack_rules}), stack_cells()},
        {"BranchPerPair", checker_of(StackMachine{right_stack_rules}), pair_branch_cells()},
        {"CountPerKindBesideAStack", checker_of(CountMachine{}), count_cells()},
        {"StackThatPushesTheUnmatched", checker_of(PushUnmatchedMachine{}), push_unmatched_cells()},
        {"PairRemoval", [](const std::string& text) { return removal_answer(text, {}); },
         removal_cells(), quadratic_longest},
        {"LengthChecksBeforeAStack", checker_of(LengthMachine{}), length_cells()},
        {"PartnerSearch", [](const std::string& text) { return partner_answer(text, {}); },
         partner_cells(), quadratic_longest},
    };
}

}  // namespace shapes
