// The ten cases every run writes on every platform, as a separate model of
// the generator and its balancing loop worked them out from the unseeded
// Windows rand() sequence; case number n is element n - 1.
#pragma once

#include <array>

struct ExpectedCase {
    const char* text;
    const char* letter;
};

inline constexpr std::array<ExpectedCase, 10> expected_cases = {{
    {"[}]{}{((][", "X"},
    {"[}{){}{[)(", "X"},
    {"(([)]])[[}", "X"},
    {"[(}()]}{{(", "X"},
    {"[)[))[){}]", "X"},
    {"[[{}]](){}", "O"},
    {"[][]({})[]", "O"},
    {"[{}[]][]()", "O"},
    {"{}{{[]}}()", "O"},
    {"()[([])]{}", "O"},
}};
