// The comparison of a solution's output with the answer, as it comes in
// pieces.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer.hpp"

namespace {

using check_cases::AnswerComparison;

// Feeds a solution's output to AnswerComparison the way a pipe might deliver it, in arbitrary
// pieces, and asks for the verdict once, after the last piece. Each row holds the expected words,
// the pieces in order and that verdict. A separate test covers words_of, which splits text into
// words.
struct Comparison {
    const char* name;
    std::vector<std::string> answer;
    std::vector<std::string> pieces;  // the output as it comes
    bool matches;
};

void PrintTo(const Comparison& comparison, std::ostream* out)
{
    *out << comparison.name;
}

class AnswerComparisonTest : public testing::TestWithParam<Comparison> {};

TEST_P(AnswerComparisonTest, TellsWhetherTheOutputIsTheAnswer)
{
    AnswerComparison comparison(GetParam().answer);
    for (const std::string& piece : GetParam().pieces) {
        comparison.take(piece);
    }
    // No call marks the end of the output, so matches() itself must count a last word that no
    // white space has ended.
    EXPECT_EQ(comparison.matches(), GetParam().matches);
}

// The end of a piece doesn't end a word: `Y`, an empty piece, `ES\nN` and `O` read as YES and NO.
// White space does, so `YESNO` is one wrong word although its letters agree.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerComparisonTest,
    testing::Values(
        Comparison{"TheAnswer", {"O"}, {"O\n"}, true},
        Comparison{"WithoutItsLineFeed", {"O"}, {"O"}, true},
        Comparison{"AmidEveryKindOfSpace", {"O"}, {" \t\f\vO\r\n\n"}, true},
        Comparison{"InLowerCase", {"O"}, {"o\n"}, false}, Comparison{"Nothing", {"O"}, {}, false},
        Comparison{"OnlySpace", {"O"}, {" \n"}, false},
        Comparison{"AWordTooLong", {"O"}, {"OO\n"}, false},
        Comparison{"AWordTooMany", {"O"}, {"O O\n"}, false},
        Comparison{"AWordTooFewWithoutItsLineFeed", {"O", "X"}, {"O"}, false},
        Comparison{"TheOtherWord", {"X"}, {"O\n"}, false},
        Comparison{"TheOtherWordWithoutItsLineFeed", {"X"}, {"O"}, false},
        Comparison{"TheOtherWordTheOtherWay", {"O"}, {"X"}, false},
        Comparison{"AWrongWordBeforeARightOne", {"O", "X"}, {"X X\n"}, false},
        Comparison{"ANulAfterIt", {"O"}, {std::string("O\0\n", 3)}, false},
        Comparison{"InPiecesThatSplitAWord", {"YES", "NO"}, {"Y", "", "ES\nN", "O"}, true},
        Comparison{"InPiecesThatSplitTheWrongWord", {"YES", "NO"}, {"Y", "ES\nN", "OT"}, false},
        Comparison{"TwoWordsForOne", {"YES", "NO"}, {"YESNO"}, false},
        Comparison{"NothingForNothing", {}, {" \n"}, true},
        Comparison{"AWordForNothing", {}, {"O"}, false}),
    [](const testing::TestParamInfo<Comparison>& instance) {
        return std::string(instance.param.name);
    });

TEST(AnswerWords, AreSplitAtTheJudgesWhiteSpace)
{
    EXPECT_EQ(check_cases::words_of(" O\r\n\tX\f\vY \n"),
              (std::vector<std::string>{"O", "X", "Y"}));
    // A NUL is part of the word, not white space. The explicit length of 2 keeps it, where a plain
    // literal would stop at `O`.
    EXPECT_EQ(check_cases::words_of(std::string("O\0", 2)),
              (std::vector<std::string>{std::string("O\0", 2)}));
}

}  // namespace
