// Compositions: real solutions put cheap checks in front of their main loop,
// and a mistake sits behind them. A composition is a set of pre-checks in
// front of a shape, with one of the shape's cells. Each pre-check is right
// alone: it answers X where the string can't be nested, or, for the empty
// string where the statement allows it, O; only where none of them answers
// does the shape. A witness of a mistake that a pre-check answers alone
// proves nothing about the mistake behind it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model.hpp"

namespace shapes {

enum PreCheck : unsigned {
    parity = 1U,        // an odd length answers X
    first_closer = 2U,  // so does a closer at the start
    last_opener = 4U,   // and an opener at the end
    counts = 8U,        // and a kind with more openers than closers, or fewer
    shortest = 16U,     // and a single character
    empty = 32U,        // the empty string answers O
};

inline constexpr std::array<PreCheck, 6> pre_checks{parity, first_closer, last_opener,
                                                    counts, shortest,     empty};

inline const char* pre_check_name(PreCheck check)
{
    switch (check) {
        case parity:
            return "parity";
        case first_closer:
            return "first closer";
        case last_opener:
            return "last opener";
        case counts:
            return "counts per kind";
        case shortest:
            return "one character";
        case empty:
            return "empty string";
    }
    return "";
}

// The set of pre-checks, as a mask, written out: "parity + counts per kind".
inline std::string pre_checks_name(unsigned set)
{
    std::string name;
    for (const PreCheck check : pre_checks) {
        if ((set & check) != 0) {
            name += (name.empty() ? "" : " + ") + std::string(pre_check_name(check));
        }
    }
    return name.empty() ? "nothing" : name;
}

// What the pre-checks see of a string, read a character at a time: its
// first and last characters, whether openers ('o') or closers ('c'), and
// each kind's openers less its closers.
struct PreCheckState {
    char first = '\0';
    char last = '\0';
    std::array<int, 3> balance{};
};

inline void step(PreCheckState& state, char bracket)
{
    const char side = is_opener(bracket) ? 'o' : 'c';
    state.first = state.first == '\0' ? side : state.first;
    state.last = side;
    const std::size_t kind = brackets.find(bracket) / 2;
    state.balance.at(kind) += is_opener(bracket) ? 1 : -1;
}

// The pre-checks that answer a string of LENGTH that left STATE, as a mask:
// those that answer X, or `empty` where it is empty, which that one answers O.
inline unsigned answering_pre_checks(const PreCheckState& state, std::size_t length)
{
    if (length == 0) {
        return empty;
    }
    unsigned answering = 0;
    answering |= length % 2 == 1 ? parity : 0U;
    answering |= state.first == 'c' ? first_closer : 0U;
    answering |= state.last == 'o' ? last_opener : 0U;
    answering |= length == 1 ? shortest : 0U;
    answering |= state.balance != std::array<int, 3>{} ? counts : 0U;
    return answering;
}

inline unsigned answering_pre_checks(const std::string& text)
{
    PreCheckState state;
    for (const char bracket : text) {
        step(state, bracket);
    }
    return answering_pre_checks(state, text.size());
}

// What the composition of the pre-checks SET with an answer of CELL on a
// string answers, where the pre-checks ANSWERING answer that string.
inline Answer composition_answer(unsigned set, Answer cell, unsigned answering)
{
    if ((set & answering & empty) != 0) {
        return true;
    }
    if ((set & answering) != 0) {
        return false;
    }
    return cell;
}

}  // namespace shapes
