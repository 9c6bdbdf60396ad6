// The table of shapes and cells that the cases fill, behind every set of
// pre-checks: for every composition of pre-checks, a shape and one of its
// cells, a case that the composition answers wrong, or, where none does, no
// string up to `exhaustive_length` characters that it answers wrong; and
// without a mistake, every shape is right. A case catches a composition by
// its answer alone: a model runs only on cases it ends on in any time limit.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "case_list.hpp"
#include "compositions.hpp"
#include "read_bytes.hpp"
#include "shapes.hpp"

namespace {

namespace fs = std::filesystem;

// The longest strings over which a composition that no case catches must be
// right, every one of them.
constexpr std::size_t exhaustive_length = 12;

const std::vector<ListedCase> listed = read_case_list(fs::u8path(BRACKET_CASES_CASE_LIST));
const std::vector<JudgedCase> all_cases =
    judged_cases(listed, fs::u8path(BRACKET_CASES_CASE_FOLDERS) / "largest-cases");

// Without a mistake, each shape is a right solution: on every case, and on
// every string of up to eight characters, so that no model fits the cases
// alone.
TEST(TableOfShapes, EveryShapeIsRightOnEveryCaseAndEveryShortString)
{
    std::vector<std::string> texts{""};
    for (std::size_t first = 0; first < texts.size() && texts[first].size() < 8; ++first) {
        for (const char bracket : shapes::brackets) {
            texts.push_back(texts[first] + bracket);
        }
    }
    for (const JudgedCase& judged : all_cases) {
        texts.push_back(judged.text);
    }
    for (const shapes::Shape& shape : shapes::solution_shapes()) {
        for (const std::string& text : texts) {
            if (text.size() <= shape.longest &&
                shape.answer(text) != shapes::Answer(is_correctly_nested(text))) {
                ADD_FAILURE() << shape.name << " answers " << text << " wrong";
                break;
            }
        }
    }
}

// A statement: without the empty string, or with it and its case.
struct Statement {
    const char* name;
    bool empty_allowed;
};

constexpr std::array<Statement, 2> statements{
    {{"without the empty string", false}, {"with the empty string", true}}};

// What became of each composition of one cell, in each statement: the line
// of the table, and the compositions that are equivalent or let through.
struct CellOutcome {
    std::array<std::string, 2> line;
    std::array<std::vector<std::string>, 2> equivalent;
    std::array<std::vector<std::string>, 2> let_through;
    std::array<std::size_t, 2> caught{};
};

CellOutcome outcome_of(const shapes::Shape& shape, const shapes::Cell& cell)
{
    // The cell's answers on the cases it ends on in any time limit, and the
    // pre-checks that answer each case.
    std::vector<shapes::Answer> answers(all_cases.size());
    std::vector<unsigned> answering(all_cases.size());
    for (std::size_t index = 0; index < all_cases.size(); ++index) {
        answering[index] = shapes::answering_pre_checks(all_cases[index].text);
        if (all_cases[index].text.size() <= shape.longest) {
            answers[index] = cell.answer(all_cases[index].text);
        }
    }
    CellOutcome outcome;
    std::array<std::vector<unsigned>, 2> uncaught;
    unsigned required = 63U;
    for (std::size_t which = 0; which < statements.size(); ++which) {
        const bool empty_allowed = statements[which].empty_allowed;
        // The sets of pre-checks that the statement's strings can meet.
        const unsigned every = empty_allowed ? 63U : 31U;
        std::string catching;
        for (unsigned set = 0; set <= every; ++set) {
            if ((set & every) != set) {
                continue;
            }
            bool caught = false;
            for (std::size_t index = 0; index < all_cases.size(); ++index) {
                const JudgedCase& judged = all_cases[index];
                if ((!empty_allowed && judged.text.empty()) || judged.text.size() > shape.longest) {
                    continue;
                }
                const bool wrong =
                    shapes::composition_answer(set, answers[index], answering[index]) !=
                    shapes::Answer(judged.valid);
                if (wrong && set == 0) {
                    catching += " " + std::to_string(judged.number);
                }
                caught = caught || wrong;
            }
            if (caught) {
                ++outcome.caught[which];
            } else {
                uncaught[which].push_back(set);
                required &= set;
            }
        }
        outcome.line[which] =
            shape.name + "/" + cell.name + ":" + (catching.empty() ? " none" : catching);
    }
    if (uncaught[0].empty() && uncaught[1].empty()) {
        return outcome;
    }
    // One search for both statements: the empty string is the one the first
    // does not allow, and it alone has the empty pre-check answering. A
    // mistake that shows only on long strings needs none.
    const shapes::SearchResult searched = cell.shows_only_when_long
                                              ? shapes::SearchResult{{}, false}
                                              : cell.search(required, exhaustive_length, true);
    const shapes::Witnesses& witnesses = searched.witnesses;
    for (std::size_t which = 0; which < statements.size(); ++which) {
        std::size_t equivalent = 0;
        for (const unsigned set : uncaught[which]) {
            std::optional<std::string> shortest;
            for (const auto& [pre_checks, text] : witnesses) {
                if ((!statements[which].empty_allowed && text.empty()) ||
                    shapes::composition_answer(set, cell.answer(text), pre_checks) ==
                        shapes::Answer(is_correctly_nested(text))) {
                    continue;
                }
                if (!shortest || text.size() < shortest->size()) {
                    shortest = text;
                }
            }
            const std::string name =
                shape.name + "/" + cell.name + " behind " + shapes::pre_checks_name(set);
            if (shortest) {
                outcome.let_through[which].push_back(name + ": answers \"" + *shortest +
                                                     "\" wrong");
            } else if (cell.shows_only_when_long) {
                outcome.let_through[which].push_back(
                    name + ": its mistake shows only on strings longer than " +
                    std::to_string(exhaustive_length) + " characters");
            } else if (!searched.complete) {
                outcome.let_through[which].push_back(name + ": too many strings up to " +
                                                     std::to_string(exhaustive_length) +
                                                     " characters to show it equivalent");
            } else {
                outcome.equivalent[which].push_back(name);
                ++equivalent;
            }
        }
        if (!uncaught[which].empty()) {
            outcome.line[which] += "; behind " + std::to_string(uncaught[which].size()) +
                                   " sets of pre-checks no case, " + std::to_string(equivalent) +
                                   " of them equivalent";
        }
    }
    return outcome;
}

// Every composition's outcome, the cells shared out among the processors.
std::vector<CellOutcome> every_outcome()
{
    std::vector<std::pair<const shapes::Shape*, const shapes::Cell*>> cells;
    static const std::vector<shapes::Shape> shapes_list = shapes::solution_shapes();
    for (const shapes::Shape& shape : shapes_list) {
        for (const shapes::Cell& cell : shape.cells) {
            cells.emplace_back(&shape, &cell);
        }
    }
    std::vector<CellOutcome> outcomes(cells.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (std::size_t index; (index = next++) < cells.size();) {
                outcomes[index] = outcome_of(*cells[index].first, *cells[index].second);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return outcomes;
}

// The cases page tells setters what the table holds; its numbers are this
// model's.
TEST(Compositions, AreAsTheCasesPageSays)
{
    const std::string page =
        read_bytes(fs::u8path(BRACKET_CASES_SOURCE_DIR) / "doc" / "cases.md.in");
    EXPECT_NE(page.find("up to " + std::to_string(exhaustive_length) + " characters"),
              std::string::npos);
    EXPECT_NE(page.find("(from " + std::to_string(shapes::fixed_rounds.front()) + " to " +
                        std::to_string(shapes::fixed_rounds.back()) + ")"),
              std::string::npos);
}

TEST(Compositions, EachIsCaughtByACaseOrEquivalent)
{
    const std::vector<CellOutcome> outcomes = every_outcome();
    for (std::size_t which = 0; which < statements.size(); ++which) {
        std::cout << "The table of shapes and cells, " << statements[which].name
                  << ": each cell with the cases that catch it behind no pre-check\n";
        std::size_t caught = 0;
        std::vector<std::string> equivalent;
        for (const CellOutcome& outcome : outcomes) {
            std::cout << "  " << outcome.line[which] << '\n';
            caught += outcome.caught[which];
            equivalent.insert(equivalent.end(), outcome.equivalent[which].begin(),
                              outcome.equivalent[which].end());
            for (const std::string& let_through : outcome.let_through[which]) {
                ADD_FAILURE() << statements[which].name << ": no case catches " << let_through;
            }
        }
        std::cout << caught << " compositions caught by a case; " << equivalent.size()
                  << " right on every string up to " << exhaustive_length
                  << " characters, so equivalent:\n";
        for (const std::string& name : equivalent) {
            std::cout << "  " << name << '\n';
        }
    }
}

}  // namespace
