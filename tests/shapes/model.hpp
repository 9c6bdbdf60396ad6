// What the models of the shapes of bracket checkers share. A shape is a way
// to write a checker, right as it stands; a cell is one mistake that the
// shape invites, for one kind or one pair; a case fills a cell where the
// shape with that mistake answers the case otherwise than the right answer.
// The models are built from the six characters and the shapes' rules alone.
//
// Each model is a machine that reads a string a character at a time, with a
// state that tells it apart from every other: two strings that leave it in
// states of the same key get the same answer whatever follows them. So the
// cases run through it, and a search of every short string (search.hpp)
// visits each state once rather than each string.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bracket_check.hpp"

namespace shapes {

// What a checker answers: O (true), X (false), or nothing, where it would
// run for ever.
using Answer = std::optional<bool>;
using Checker = std::function<Answer(const std::string& text)>;

// The shortest string that a cell answers wrong, for each set of pre-checks
// (compositions.hpp) that answer it: every string up to LENGTH is searched,
// of those that the pre-checks REQUIRED pass, the empty one where
// EMPTY_ALLOWED.
// A search that meets more states than it keeps (a machine whose state is
// the whole string read) ends incomplete, and shows no equivalence.
using Witnesses = std::map<unsigned, std::string>;
struct SearchResult {
    Witnesses witnesses;
    bool complete = true;
};
using Search =
    std::function<SearchResult(unsigned required, std::size_t length, bool empty_allowed)>;

struct Cell {
    std::string name;
    Checker answer;
    Search search;
    // A mistake that shows only on strings longer than any search, such as
    // too few rounds of pair removal: no search can show it equivalent, so
    // only a case may answer for it.
    bool shows_only_when_long = false;
};

struct Shape {
    std::string name;
    Checker answer;  // without a mistake
    std::vector<Cell> cells;
    // The longest text the model is run on: pair removal takes quadratic time
    // on a deep nest, which the largest cases are there to show by time, and
    // a time is no answer.
    std::size_t longest = std::string::npos;
};

// What MACHINE answers on TEXT. A machine M has a State, start(), step(State&,
// char), answer(const State&, length), key(const State&) and
// least_to_accept(const State&), the fewest characters more that it reads
// before it may answer O (0 where it can't tell, `never` where it never
// will).
template <typename Machine>
Answer run(const Machine& machine, const std::string& text)
{
    typename Machine::State state = machine.start();
    for (const char bracket : text) {
        machine.step(state, bracket);
    }
    return machine.answer(state, text.size());
}

template <typename Machine>
Checker checker_of(Machine machine)
{
    return [machine](const std::string& text) { return run(machine, text); };
}

inline const std::string openers = "([{";
inline const std::string closers = ")]}";
inline const std::string brackets = "()[]{}";

inline std::string kind_name(char bracket)
{
    const std::size_t kind = is_opener(bracket) ? openers.find(bracket) : closers.find(bracket);
    return std::array<const char*, 3>{"Round", "Square", "Curly"}.at(kind);
}

// A bracket's name as a cell's name shows it: RoundOpener, CurlyCloser.
inline std::string bracket_name(char bracket)
{
    return kind_name(bracket) + (is_opener(bracket) ? "Opener" : "Closer");
}

inline char closer_of(char opener)
{
    return closers[openers.find(opener)];
}

// Whether A and B, side by side, are an opener and its own closer.
inline bool closes(char a, char b)
{
    return is_opener(a) && !is_opener(b) && opener_of(b) == a;
}

}  // namespace shapes
