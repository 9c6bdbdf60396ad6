// The balancing loop: keeps drawing until both verdicts have their quota.
#include "case_set.hpp"

#include <cstddef>
#include <utility>

namespace bracket_cases {

CaseSet choose_cases(const RandomSource& next_random)
{
    // With a smaller sum, both quotas would fill before the array does and the loop would never
    // end; with a larger one, it would stop short of a quota.
    static_assert(case_count == 2 * quota_per_verdict, "the quotas must fill every case");

    CaseSet cases;
    int valid_count = 0;
    int invalid_count = 0;
    std::size_t chosen = 0;
    while (chosen < cases.size()) {
        BracketCase drawn = generate_case(case_length, next_random);
        // A reference, so that the increment below reaches this verdict's own counter.
        int& count = drawn.verdict == Verdict::valid ? valid_count : invalid_count;
        if (count < quota_per_verdict) {
            ++count;
            cases[chosen++] = std::move(drawn);
        }
    }
    return cases;
}

}  // namespace bracket_cases
