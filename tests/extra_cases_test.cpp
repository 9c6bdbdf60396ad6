// The hand-written cases of doc/extra-cases, read where they stand: their
// layout, their answers against the tests' own judge, and, together with the
// ten cases of every run, the wrong solutions that each of them catches.
#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "expected_cases.hpp"
#include "read_bytes.hpp"

namespace {

namespace fs = std::filesystem;

// The build writes the folder's name in UTF-8, whatever letters it holds.
const fs::path extra_cases_folder = fs::u8path(BRACKET_CASES_EXTRA_CASES_DIR);
constexpr int first_extra_case = 11;

struct JudgeCase {
    int number;
    std::string input;   // the .in file's bytes
    std::string answer;  // the .ans file's bytes
};

// The text of a case: its input without the line feed that ends it.
std::string text_of(const JudgeCase& judge_case)
{
    return judge_case.input.substr(0, judge_case.input.find('\n'));
}

// The hand-written cases, from 11.in and 11.ans on, up to the first number
// with no input file.
std::vector<JudgeCase> extra_cases()
{
    std::vector<JudgeCase> cases;
    for (int number = first_extra_case;; ++number) {
        const fs::path input = extra_cases_folder / (std::to_string(number) + ".in");
        if (!fs::exists(input)) {
            return cases;
        }
        cases.push_back({number, read_bytes(input),
                         read_bytes(extra_cases_folder / (std::to_string(number) + ".ans"))});
    }
}

// The ten cases of every run and the hand-written ones after them, as a
// judge holds them.
std::vector<JudgeCase> all_cases()
{
    const std::vector<JudgeCase> extras = extra_cases();
    std::vector<JudgeCase> cases;
    cases.reserve(expected_cases.size() + extras.size());
    int number = 1;
    for (const ExpectedCase& run_case : expected_cases) {
        cases.push_back(
            {number++, std::string(run_case.text) + '\n', run_case.letter + std::string("\n")});
    }
    cases.insert(cases.end(), extras.begin(), extras.end());
    return cases;
}

TEST(ExtraCases, AreNumberedOnFromElevenInTheJudgeLayout)
{
    const std::vector<JudgeCase> cases = extra_cases();
    ASSERT_FALSE(cases.empty()) << "no 11.in in " << extra_cases_folder.u8string();

    std::vector<std::string> expected_names;
    for (const JudgeCase& extra : cases) {
        SCOPED_TRACE("case " + std::to_string(extra.number));
        expected_names.push_back(std::to_string(extra.number) + ".ans");
        expected_names.push_back(std::to_string(extra.number) + ".in");
        const std::string text = text_of(extra);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_not_of("()[]{}"), std::string::npos) << extra.input;
        EXPECT_EQ(extra.input, text + '\n') << "one line, ended by a line feed";
        EXPECT_TRUE(extra.answer == "O\n" || extra.answer == "X\n") << extra.answer;
    }
    // Anything else, a gap in the numbers among it, would be left out of a judge.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(extra_cases_folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::sort(expected_names.begin(), expected_names.end());
    EXPECT_EQ(names, expected_names);
}

TEST(ExtraCases, AnswerAsTheJudgeDoes)
{
    for (const JudgeCase& extra : extra_cases()) {
        const bool valid = extra.answer == "O\n";
        EXPECT_EQ(valid, is_correctly_nested(text_of(extra)))
            << extra.number << ".in: " << text_of(extra) << " is answered " << extra.answer;
    }
}

// The first closer of `text` that meets an open bracket of another kind, or
// npos where none does before the string is done or something else fails.
std::size_t first_wrong_kind_closer(const std::string& text)
{
    std::string open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_opener(text[i])) {
            open += text[i];
        } else if (open.empty()) {
            return std::string::npos;
        } else if (open.back() != opener_of(text[i])) {
            return i;
        } else {
            open.pop_back();
        }
    }
    return std::string::npos;
}

// Every way in which a closer of the wrong kind is first to go wrong stands
// in some case: each kind of closer, one after a pair that was closed
// rather than straight after an opener, and one without which the rest is
// correctly nested, so that a solution skipping it answers valid.
TEST(AllCases, MeetEveryWayAWrongClosingBracketFirstGoesWrong)
{
    std::set<char> closers;
    std::vector<int> after_a_closed_pair;
    std::vector<int> nested_without_it;
    for (const JudgeCase& judge_case : all_cases()) {
        const std::string text = text_of(judge_case);
        const std::size_t wrong = first_wrong_kind_closer(text);
        if (wrong == std::string::npos) {
            continue;
        }
        closers.insert(text[wrong]);
        if (wrong > 0 && !is_opener(text[wrong - 1])) {
            after_a_closed_pair.push_back(judge_case.number);
        }
        if (is_correctly_nested(std::string(text).erase(wrong, 1))) {
            nested_without_it.push_back(judge_case.number);
        }
    }
    EXPECT_EQ(closers, (std::set<char>{')', ']', '}'}));
    EXPECT_EQ(after_a_closed_pair, std::vector<int>{16}) << "as in [()}";
    EXPECT_EQ(nested_without_it, std::vector<int>{17}) << "as in (])";
}

// What a solution answers; a crash on a judge is a runtime error.
enum class Answer { valid, invalid, runtime_error };

Answer answer_for(bool valid)
{
    return valid ? Answer::valid : Answer::invalid;
}

// 0, 1 and 2 for the kinds ( ), [ ] and { }.
std::size_t kind_of(char bracket)
{
    return std::string("([{").find(is_opener(bracket) ? bracket : opener_of(bracket));
}

// The wrong solutions that the README names, each the mistake in the way a
// solution might make it.

// Counts openers against closers, of all kinds at once or kind by kind, and
// where `never_below_zero`, answers invalid as soon as a count drops below 0.
// Where `checks_neighbours`, a closer straight after an opener must also be
// of its kind.
Answer count_check(const std::string& text, bool per_kind, bool never_below_zero,
                   bool checks_neighbours = false)
{
    std::array<int, 3> open{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char bracket = text[i];
        int& count = open.at(per_kind ? kind_of(bracket) : 0);
        count += is_opener(bracket) ? 1 : -1;
        if (never_below_zero && count < 0) {
            return Answer::invalid;
        }
        if (checks_neighbours && !is_opener(bracket) && i > 0 && is_opener(text[i - 1]) &&
            text[i - 1] != opener_of(bracket)) {
            return Answer::invalid;
        }
    }
    return answer_for(open == std::array<int, 3>{});
}

Answer one_counter(const std::string& text)
{
    return count_check(text, false, true);
}

Answer equal_counts_per_kind(const std::string& text)
{
    return count_check(text, true, false);
}

Answer counter_per_kind(const std::string& text)
{
    return count_check(text, true, true);
}

// Takes a kind mismatch to stand only between neighbours, as in [), and
// counts the rest: a wrong closer after a closed pair, as in ({}], passes.
Answer counter_checking_neighbours(const std::string& text)
{
    return count_check(text, false, true, true);
}

// The stack check of a right solution, but for one thing that it does
// wrong: what it does with a closer when nothing is open, or with one of the
// wrong kind, whether it checks at the end that nothing is left open, and
// how many open brackets it holds.
enum class ClosingNothing { invalid, crashes, skipped, ends_the_string };
enum class WrongKind { invalid, skipped };

struct StackMistake {
    ClosingNothing closing_nothing = ClosingNothing::invalid;
    bool checks_the_end = true;
    std::size_t room = std::string::npos;  // openers beyond it are lost
    WrongKind wrong_kind = WrongKind::invalid;
    char closes_any_kind = '\0';  // a closer that closes whatever is open
};

Answer stack_check(const std::string& text, const StackMistake& mistake)
{
    std::string open;
    for (const char bracket : text) {
        if (is_opener(bracket)) {
            if (open.size() < mistake.room) {
                open += bracket;
            }
        } else if (open.empty()) {
            switch (mistake.closing_nothing) {
                case ClosingNothing::invalid:
                    return Answer::invalid;
                case ClosingNothing::crashes:
                    return Answer::runtime_error;
                case ClosingNothing::skipped:
                    continue;
                case ClosingNothing::ends_the_string:
                    return Answer::valid;
            }
        } else if (open.back() != opener_of(bracket) && bracket != mistake.closes_any_kind) {
            if (mistake.wrong_kind == WrongKind::skipped) {
                continue;
            }
            return Answer::invalid;
        } else {
            open.pop_back();
        }
    }
    return answer_for(open.empty() || !mistake.checks_the_end);
}

Answer stack_unchecked_at_the_end(const std::string& text)
{
    return stack_check(text, {ClosingNothing::invalid, false});
}

// Pops, or reads the top of, an empty stack, which crashes or reads rubbish.
Answer stack_popped_unchecked(const std::string& text)
{
    return stack_check(text, {ClosingNothing::crashes});
}

Answer stack_skipping_unopened_closers(const std::string& text)
{
    return stack_check(text, {ClosingNothing::skipped});
}

// Parses one correctly nested sequence and stops where it ends, at a closer
// with nothing open, without checking that it read the whole string.
Answer parser_ignoring_the_rest(const std::string& text)
{
    return stack_check(text, {ClosingNothing::ends_the_string});
}

// Keeps the open brackets in an array of ten, as many as a case of ten
// characters can open.
Answer stack_of_ten(const std::string& text)
{
    return stack_check(text, {ClosingNothing::invalid, true, 10});
}

// Skips a closer that does not match the last open bracket, as if it were
// not there: (]) passes.
Answer stack_skipping_wrong_closers(const std::string& text)
{
    StackMistake mistake;
    mistake.wrong_kind = WrongKind::skipped;
    return stack_check(text, mistake);
}

// Checks the kind of ) and }, but lets ] close whatever is open.
Answer stack_not_checking_square_closers(const std::string& text)
{
    StackMistake mistake;
    mistake.closes_any_kind = ']';
    return stack_check(text, mistake);
}

// Reads the string into a buffer of ten characters and checks those.
Answer reads_ten_characters(const std::string& text)
{
    return answer_for(is_correctly_nested(text.substr(0, 10)));
}

// Knows pairs side by side, such as ()[]{}, but no nesting.
Answer pairs_side_by_side(const std::string& text)
{
    if (text.size() % 2 != 0) {
        return Answer::invalid;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (!is_opener(text[i]) || text[i + 1] != std::string(")]}").at(kind_of(text[i]))) {
            return Answer::invalid;
        }
    }
    return Answer::valid;
}

struct WrongSolution {
    const char* name;
    Answer (*solve)(const std::string&);
    std::vector<int> caught_by;  // the numbers of the cases it gets wrong, as the README says
};

// Names the solution in test listings instead of dumping its bytes.
void PrintTo(const WrongSolution& solution, std::ostream* out)
{
    *out << solution.name;
}

class WrongSolutionTest : public testing::TestWithParam<WrongSolution> {};

TEST_P(WrongSolutionTest, GetsWrongJustTheCasesTheReadmeSays)
{
    const WrongSolution& solution = GetParam();
    ASSERT_FALSE(solution.caught_by.empty()) << "a wrong solution that no case catches";

    std::vector<int> caught;
    for (const JudgeCase& judge_case : all_cases()) {
        const Answer right = answer_for(judge_case.answer == "O\n");
        if (solution.solve(text_of(judge_case)) != right) {
            caught.push_back(judge_case.number);
        }
    }
    EXPECT_EQ(caught, solution.caught_by);
}

INSTANTIATE_TEST_SUITE_P(
    TenAndExtraCases, WrongSolutionTest,
    testing::Values(
        WrongSolution{"OneCounter", one_counter, {14, 16}},
        WrongSolution{"EqualCountsPerKind", equal_counts_per_kind, {11, 14}},
        WrongSolution{"CounterPerKind", counter_per_kind, {14}},
        WrongSolution{"StackUncheckedAtTheEnd", stack_unchecked_at_the_end, {13}},
        WrongSolution{"StackPoppedUnchecked", stack_popped_unchecked, {11, 12}},
        WrongSolution{"StackSkippingUnopenedClosers", stack_skipping_unopened_closers, {12}},
        WrongSolution{"ParserIgnoringTheRest", parser_ignoring_the_rest, {11, 12}},
        WrongSolution{"StackOfTen", stack_of_ten, {15}},
        WrongSolution{"ReadsTenCharacters", reads_ten_characters, {15}},
        WrongSolution{"PairsSideBySide", pairs_side_by_side, {6, 7, 8, 9, 10, 15}},
        WrongSolution{"CounterCheckingNeighbours", counter_checking_neighbours, {16}},
        WrongSolution{"StackSkippingWrongClosers", stack_skipping_wrong_closers, {17}},
        WrongSolution{"StackNotCheckingSquareClosers", stack_not_checking_square_closers, {16}}),
    [](const testing::TestParamInfo<WrongSolution>& instance) {
        return std::string(instance.param.name);
    });

}  // namespace
