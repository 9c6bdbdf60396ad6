// The command line of check-cases:
//   check-cases [--memory=MIB] [--output=MIB] SOLUTION [SECONDS]
// SECONDS may have a fraction, as DOMjudge's .timelimit may; the limits of
// memory and output are in MiB.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace check_cases {

struct Limits {
    std::chrono::milliseconds time;
    std::uint64_t memory_bytes;
    std::uint64_t output_bytes;
};

struct Options {
    std::string solution;
    Limits limits;
};

// The limits where the command line sets none: time and memory the problem
// package's, output what DOMjudge sets by default, as the problem's
// description gives them.
Limits default_limits();

// The options that ARGUMENTS (the command line without the program's name)
// give, or none where they are no command line of check-cases.
std::optional<Options> parse_options(const std::vector<std::string>& arguments);

inline const char* const usage =
    "usage: check-cases [--memory=MIB] [--output=MIB] SOLUTION [SECONDS], in the folder that "
    "holds judge";

}  // namespace check_cases
