// The random source of every run: the Windows C runtime's rand(), never
// seeded, reproduced exactly so that every platform draws the same values.
#pragma once

#include <cstdint>

namespace bracket_cases {

// Yields the sequence of an unseeded rand() of the Windows C runtime:
// 41, 18467, 6334, 26500, 19169, ... each value in 0..32767. There is no way
// to seed it: a fresh object always starts the sequence from its first value.
class WindowsRandom {
public:
    int operator()() noexcept
    {
        state_ = state_ * 214013U + 2531011U;
        return static_cast<int>((state_ >> 16U) & 0x7FFFU);
    }

private:
    std::uint32_t state_ = 1;
};

}  // namespace bracket_cases
