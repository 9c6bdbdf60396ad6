// The random source against the Windows C runtime's unseeded rand().
#include "windows_random.hpp"

#include <gtest/gtest.h>

namespace {

using bracket_cases::WindowsRandom;

TEST(WindowsRandom, StartsWithTheUnseededRuntimeSequence)
{
    WindowsRandom random;
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}) {
        EXPECT_EQ(random(), expected);
    }
}

TEST(WindowsRandom, FreshSourcesDrawTheSameValuesWithinRange)
{
    WindowsRandom first;
    WindowsRandom second;
    for (int draw = 0; draw < 100000; ++draw) {
        const int value = first();
        ASSERT_EQ(value, second()) << "draw " << draw;
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

}  // namespace
