// The random source against the Windows C runtime's unseeded rand().
#include "windows_random.hpp"

#include <algorithm>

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

// A source that kept its state anywhere but in itself would go on from
// where another left off.
TEST(WindowsRandom, AFreshSourceStartsOverWhereverAnotherHasGot)
{
    WindowsRandom first;
    for (int draw = 0; draw < 1000; ++draw) {
        first();
    }
    WindowsRandom fresh;
    EXPECT_EQ(fresh(), 41);
    EXPECT_EQ(fresh(), 18467);
}

// The runtime's values are 15 bits, the top ones of the state: the first
// 0 comes at draw 25200 and the first 32767 at draw 38724.
TEST(WindowsRandom, ValuesReachBothEndsOfZeroTo32767AndGoNoFurther)
{
    WindowsRandom random;
    int smallest = 32767;
    int largest = 0;
    for (int draw = 0; draw < 40000; ++draw) {
        const int value = random();
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    EXPECT_EQ(smallest, 0);
    EXPECT_EQ(largest, 32767);
}

}  // namespace
