// The generator under exact draws, and over a long run of real ones.
#include "bracket_case.hpp"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "scripted_random.hpp"
#include "windows_random.hpp"

namespace {

using bracket_cases::generate_case;
using bracket_cases::Verdict;

// Pins generate_case down from two sides. Each scripted row fixes the draws and the text and
// verdict they must give. The long run then draws case after case from one WindowsRandom and holds
// every verdict against is_correctly_nested.
struct ScriptedCase {
    const char* name;
    std::vector<int> values;
    std::string text;
    Verdict verdict;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScriptedCase& scripted, std::ostream* out)
{
    *out << scripted.name;
}

class GenerateCaseTest : public testing::TestWithParam<ScriptedCase> {};

TEST_P(GenerateCaseTest, DrawsTheScriptedTextAndVerdict)
{
    const ScriptedCase& scripted = GetParam();
    ScriptedRandom random(scripted.values);
    const int length = static_cast<int>(scripted.values.size());

    // std::ref makes the draws reach `random` itself, so that drawn() below counts them.
    const bracket_cases::BracketCase drawn = generate_case(length, std::ref(random));

    EXPECT_EQ(drawn.text, scripted.text);
    EXPECT_EQ(drawn.verdict, scripted.verdict);
    EXPECT_EQ(random.drawn(), scripted.values.size());
}

// Openers are 0 `(`, 1 `{` and 2 `[`; closers are 3 `)`, 4 `]` and 5 `}`. On an empty stack a
// closer becomes the opener three below it, so 4 gives `{`, not `[`. Both 41 and 18467 leave 5
// modulo six: the first becomes `[`, the second stays `}` and mismatches.
INSTANTIATE_TEST_SUITE_P(
    GenerateCase, GenerateCaseTest,
    testing::Values(
        ScriptedCase{"EachValueHasItsBracket", {0, 1, 2, 4, 5, 3}, "({[]})", Verdict::valid},
        ScriptedCase{
            "ClosersFoldToOpenersOnAnEmptyStack", {3, 3, 4, 5, 5, 4}, "(){}[]", Verdict::valid},
        ScriptedCase{"ValuesAreTakenModuloSix", {41, 18467}, "[}", Verdict::invalid},
        ScriptedCase{
            "MismatchStaysInvalidAfterTheStackEmpties", {0, 4, 3, 3, 3}, "(])()", Verdict::invalid},
        ScriptedCase{"MismatchLeavesTheOpenerForALaterCloser",
                     {2, 0, 5, 3, 4, 4},
                     "[(})]{",
                     Verdict::invalid},
        ScriptedCase{"OpenersLeftOpenAreInvalid", {0, 2, 4, 0}, "([](", Verdict::invalid}),
    [](const testing::TestParamInfo<ScriptedCase>& instance) {
        return std::string(instance.param.name);
    });

TEST(GenerateCase, AgreesWithAnIndependentCheckOverManyRealDraws)
{
    bracket_cases::WindowsRandom random;
    int valid_cases = 0;
    for (int attempt = 0; attempt < 20000; ++attempt) {
        // The reference carries the sequence on between cases; a fresh object would start again at
        // 41.
        const bracket_cases::BracketCase drawn = generate_case(10, std::ref(random));

        ASSERT_EQ(drawn.text.size(), 10U);
        ASSERT_EQ(drawn.text.find_first_not_of("()[]{}"), std::string::npos) << drawn.text;
        // Nothing is open at the first draw, so no closer may stand there. front() relies on the
        // size check above.
        ASSERT_NE(std::string("([{").find(drawn.text.front()), std::string::npos) << drawn.text;
        ASSERT_EQ(drawn.verdict == Verdict::valid, is_correctly_nested(drawn.text)) << drawn.text;
        valid_cases += drawn.verdict == Verdict::valid ? 1 : 0;
    }
    // Valid cases are rare, but a run of this size must meet some.
    EXPECT_GT(valid_cases, 0);
}

}  // namespace
