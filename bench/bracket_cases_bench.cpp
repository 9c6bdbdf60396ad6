// How long drawing one case, and choosing a run's ten cases, take in memory.
#include <functional>

#include <benchmark/benchmark.h>

#include "bracket_case.hpp"
#include "case_set.hpp"
#include "windows_random.hpp"

namespace {

void draw_one_case(benchmark::State& state)
{
    bracket_cases::WindowsRandom random;
    const bracket_cases::RandomSource next_random = std::ref(random);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bracket_cases::generate_case(bracket_cases::case_length, next_random));
    }
}
BENCHMARK(draw_one_case);

void choose_the_ten_cases(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(bracket_cases::choose_cases(bracket_cases::WindowsRandom{}));
    }
}
BENCHMARK(choose_the_ten_cases)->Unit(benchmark::kMicrosecond);

}  // namespace
