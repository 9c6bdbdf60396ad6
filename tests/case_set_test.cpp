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

// A run of draws, one letter a case: V and I are a valid and an invalid case
// that must be kept, v and i a valid and an invalid case that must be
// dropped. Each letter has a text of its own, so the kept texts show which
// cases were kept.
std::string text_of(char letter)
{
    switch (letter) {
        case 'V':
            return "()()()()()";
        case 'v':
            return "{}{}{}{}{}";
        case 'I':
            return "((((((((((";
        default:
            return "[[[[[[[[[[";
    }
}

struct Balancing {
    const char* name;
    std::string drawn;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Balancing& balancing, std::ostream* out)
{
    *out << balancing.name;
}

class ChooseCasesTest : public testing::TestWithParam<Balancing> {};

TEST_P(ChooseCasesTest, KeepsCasesUntilBothQuotasAreFull)
{
    const std::string& drawn = GetParam().drawn;
    std::vector<int> values;
    std::string kept;
    for (char letter : drawn) {
        const std::vector<int> draws = values_of(text_of(letter));
        values.insert(values.end(), draws.begin(), draws.end());
        if (letter == 'V' || letter == 'I') {
            kept += letter;
        }
    }
    ScriptedRandom random(values);

    const bracket_cases::CaseSet cases = choose_cases(std::ref(random));

    ASSERT_EQ(kept.size(), cases.size()) << "a script keeps ten cases";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].text, text_of(kept[i])) << "case " << i + 1;
        EXPECT_EQ(cases[i].verdict, kept[i] == 'V' ? Verdict::valid : Verdict::invalid)
            << "case " << i + 1;
    }
    // Every draw of a dropped case is spent, and nothing after the tenth kept case.
    EXPECT_EQ(random.drawn(), values.size());
}

INSTANTIATE_TEST_SUITE_P(ChooseCases, ChooseCasesTest,
                         testing::Values(Balancing{"NoneDropped", "VIIVIVVIIV"},
                                         Balancing{"ValidQuotaFillsFirst", "VVVVVvvIIIII"},
                                         Balancing{"InvalidQuotaFillsFirst", "IIIVIIiiVVVV"}),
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
