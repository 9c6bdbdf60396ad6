// One bracket test case: a random string of ( ) [ ] { } and its verdict,
// decided while the string is drawn.
#pragma once

#include <functional>
#include <string>

namespace bracket_cases {

// Returns the next value of a random sequence; values are never negative.
using RandomSource = std::function<int()>;

enum class Verdict { valid, invalid };

struct BracketCase {
    std::string text;
    Verdict verdict = Verdict::invalid;
};

// Draws a case of `length` characters, taking exactly `length` values from
// `next_random`: each value modulo 6 picks ( { [ ) ] } in that order, and
// modulo 3 on top of that whenever no bracket is open, so a closer is only
// ever drawn while some opener is waiting for it. The case is valid when
// every closer met its own opener and nothing is left open at the end.
BracketCase generate_case(int length, const RandomSource& next_random);

}  // namespace bracket_cases
