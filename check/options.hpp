// The command line of check-cases:
//   check-cases [OPTIONS] SOLUTION [SECONDS]
//   check-cases [OPTIONS] -- COMMAND [ARGUMENT...]
// with the options --time=SECONDS, --memory=MIB, --output=MIB and
// --cases=PATH. SECONDS may have a fraction, as DOMjudge's .timelimit may;
// the limits of memory and output are in MiB.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace check_cases {

struct Limits {
    std::chrono::milliseconds time;  // of processor time
    std::uint64_t memory_bytes;
    std::uint64_t output_bytes;
};

struct Options {
    // The solution and its arguments: a file alone, or a command after --,
    // which is looked for on PATH where it names no folder.
    std::vector<std::string> command;
    bool is_command = false;
    std::string cases = "judge";  // a judge folder, a package's folder or zip
    Limits limits;
};

// The limits where the command line sets none: time and memory the problem
// package's, output what DOMjudge sets by default, as the problem's
// description gives them.
Limits default_limits();

// The clock's limit for a run of processor-time limit TIME: room for a
// solution that waits for input or shares the processor with others, since
// only its processor time is judged, but an end for one that sleeps.
std::chrono::milliseconds clock_limit(std::chrono::milliseconds time);

// The options that ARGUMENTS (the command line without the program's name)
// give, or none where they are no command line of check-cases; then
// COMPLAINT, where it is not empty, says what was wrong.
std::optional<Options> parse_options(const std::vector<std::string>& arguments,
                                     std::string& complaint);

inline const char* const usage =
    "usage: check-cases [--time=SECONDS] [--memory=MIB] [--output=MIB] [--cases=PATH] "
    "{SOLUTION [SECONDS] | -- COMMAND [ARGUMENT...]}";

}  // namespace check_cases
