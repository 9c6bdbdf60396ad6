// Chooses the ten cases of a run: five valid and five invalid, in the order
// the random sequence brings them.
#pragma once

#include <array>

#include "bracket_case.hpp"

namespace bracket_cases {

inline constexpr int case_count = 10;
inline constexpr int case_length = 10;
inline constexpr int quota_per_verdict = 5;

using CaseSet = std::array<BracketCase, case_count>;

// Draws cases of `case_length` characters from `next_random` until
// `quota_per_verdict` of each verdict stand; element i holds case number i + 1.
// A case whose verdict has already filled its quota is dropped, its draws
// spent, and the next case is drawn for the same number. Touches no file.
CaseSet choose_cases(const RandomSource& next_random);

}  // namespace bracket_cases
