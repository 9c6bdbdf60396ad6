// The balancing of a run: which drawn cases are kept, and in what order.
#include "case_set.hpp"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expected_cases.hpp"
#include "scripted_random.hpp"
#include "windows_random.hpp"

namespace {

using bracket_cases::choose_cases;
using bracket_cases::Verdict;

const std::string valid_text = "()()()()()";
const std::string dropped_valid_text = "{}{}{}{}{}";
const std::string invalid_text = "((((((((((";
const std::string dropped_invalid_text = "[[[[[[[[[[";

struct Balancing {
    const char* name;
    std::vector<std::string> drawn;
    std::vector<std::string> kept;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Balancing& balancing, std::ostream* out)
{
    *out << balancing.name;
}

class ChooseCasesTest : public testing::TestWithParam<Balancing> {};

TEST_P(ChooseCasesTest, KeepsCasesUntilBothQuotasAreFull)
{
    const Balancing& balancing = GetParam();
    std::vector<int> values;
    for (const std::string& text : balancing.drawn) {
        const std::vector<int> draws = values_of(text);
        values.insert(values.end(), draws.begin(), draws.end());
    }
    ScriptedRandom random(values);

    const bracket_cases::CaseSet cases = choose_cases(std::ref(random));

    ASSERT_EQ(cases.size(), balancing.kept.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].text, balancing.kept[i]) << "case " << i + 1;
        const bool valid = balancing.kept[i] == valid_text;
        EXPECT_EQ(cases[i].verdict, valid ? Verdict::valid : Verdict::invalid) << "case " << i + 1;
    }
    // Every draw of a dropped case is spent, and nothing after the tenth kept case.
    EXPECT_EQ(random.drawn(), values.size());
}

std::vector<std::string> repeated(const std::string& text, std::size_t times)
{
    std::vector<std::string> texts(times, text);
    return texts;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedDraws, ChooseCasesTest,
    testing::Values(Balancing{"ValidQuotaFillsFirst",
                              joined({repeated(valid_text, 5), repeated(dropped_valid_text, 2),
                                      repeated(invalid_text, 5)}),
                              joined({repeated(valid_text, 5), repeated(invalid_text, 5)})},
                    Balancing{"InvalidQuotaFillsFirst",
                              joined({repeated(invalid_text, 3),
                                      {valid_text},
                                      repeated(invalid_text, 2),
                                      {dropped_invalid_text},
                                      repeated(valid_text, 4)}),
                              joined({repeated(invalid_text, 3),
                                      {valid_text},
                                      repeated(invalid_text, 2),
                                      repeated(valid_text, 4)})}),
    [](const testing::TestParamInfo<Balancing>& instance) {
        return std::string(instance.param.name);
    });

TEST(ChooseCases, KeepsTheSameTenCasesOnEveryPlatform)
{
    const bracket_cases::CaseSet cases = choose_cases(bracket_cases::WindowsRandom{});

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].text, expected_cases[i].text) << "case " << i + 1;
        const Verdict verdict =
            std::string(expected_cases[i].letter) == "O" ? Verdict::valid : Verdict::invalid;
        EXPECT_EQ(cases[i].verdict, verdict) << "case " << i + 1;
    }
}

}  // namespace
