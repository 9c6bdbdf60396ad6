// Reads the command line of check-cases.
#include "options.hpp"

#include <cstddef>

#include "problem_facts.hpp"

namespace check_cases {

namespace {

// Goes through the arguments once: options first, until -- or an argument without two leading
// dashes, then the solution or the command. Values pass through mebibytes and seconds, which give
// nothing for text out of form or range, and parse_options then gives nothing as well. It fills
// the complaint only for a bad SECONDS; otherwise the complaint stays empty and main prints the
// usage.
constexpr std::uint64_t mebibyte = std::uint64_t{1024} * 1024;
// In bytes this is 2 to the 40th, which 64 bits hold easily.
constexpr std::uint64_t most_mebibytes = std::uint64_t{1024} * 1024;
constexpr long long most_milliseconds = 3600LL * 1000;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number of MiB from 1 to most_mebibytes, in bytes.
std::optional<std::uint64_t> mebibytes(const std::string& text)
{
    // Seven digits are enough for 1048576, the most allowed, and keep the sum below from
    // overflowing.
    if (text.empty() || text.size() > 7) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value == 0 || value > most_mebibytes) {
        return std::nullopt;
    }
    return value * mebibyte;
}

// Seconds, with a fraction or without, from a millisecond to an hour; a
// fraction finer than a millisecond is rounded to the nearest.
std::optional<std::chrono::milliseconds> seconds(const std::string& text)
{
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Refuses ".5" and "2."; four digits are enough for 3600.
    if (whole.empty() || whole.size() > 4 || (point != std::string::npos && fraction.empty())) {
        return std::nullopt;
    }
    long long milliseconds = 0;
    for (const char c : whole) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        milliseconds = milliseconds * 10 + (c - '0');
    }
    milliseconds *= 1000;
    long long scale = 100;
    // "1.2345" starts at 1000, gains 200, 30 and 4, and the 5 in fourth place rounds it up to
    // 1235. Later digits change nothing but must still be digits.
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!is_digit(c)) {
            return std::nullopt;
        }
        if (i < 3) {
            milliseconds += (c - '0') * scale;
            scale /= 10;
        } else if (i == 3 && c >= '5') {
            ++milliseconds;
        }
    }
    // Tested after the rounding: 0.0005 becomes 1 and passes, 0.0004 becomes 0 and is refused.
    if (milliseconds < 1 || milliseconds > most_milliseconds) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(milliseconds);
}

}  // namespace

Limits default_limits()
{
    return {std::chrono::milliseconds(problem_facts::time_limit_ms),
            problem_facts::memory_limit_mib * mebibyte, problem_facts::output_limit_mib * mebibyte};
}

std::chrono::milliseconds clock_limit(std::chrono::milliseconds time)
{
    // A limit of 1 s gives 3 s; the added second leaves room even where the limit is a few
    // milliseconds.
    return 2 * time + std::chrono::seconds(1);
}

std::optional<Options> parse_options(const std::vector<std::string>& arguments,
                                     std::string& complaint)
{
    complaint.clear();
    Options options;
    options.limits = default_limits();
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // What follows belongs to the command, even where it begins with dashes.
        if (argument == "--") {
            options.is_command = true;
            ++i;
            break;
        }
        // Searching from position 0 only tests the beginning, so an argument with a single dash is
        // taken as the solution.
        if (argument.rfind("--", 0) != 0) {
            break;
        }
        // Split at the first equals sign, so a path in the value may hold others.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The value is the next argument, whatever it looks like; stepping i keeps the loop
            // from reading it again as an option.
            value = arguments[++i];
        } else {
            return std::nullopt;
        }
        if (name == "--cases") {
            if (value.empty()) {
                return std::nullopt;
            }
            options.cases = value;
            continue;
        }
        if (name == "--time") {
            const std::optional<std::chrono::milliseconds> time = seconds(value);
            if (!time) {
                return std::nullopt;
            }
            options.limits.time = *time;
            continue;
        }
        // The name may still be unknown here; it is refused below, or already here if its value is
        // no size.
        const std::optional<std::uint64_t> bytes = mebibytes(value);
        if (!bytes) {
            return std::nullopt;
        }
        if (name == "--memory") {
            options.limits.memory_bytes = *bytes;
        } else if (name == "--output") {
            options.limits.output_bytes = *bytes;
        } else {
            return std::nullopt;
        }
    }
    const std::vector<std::string> operands(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                            arguments.end());
    // Ensures that a command given back has a first element, which solution_of takes without
    // looking.
    if (operands.empty() || operands[0].empty()) {
        return std::nullopt;
    }
    if (options.is_command) {
        options.command = operands;
        return options;
    }
    if (operands.size() > 2) {
        return std::nullopt;
    }
    options.command = {operands[0]};
    if (operands.size() == 2) {
        const std::optional<std::chrono::milliseconds> time = seconds(operands[1]);
        if (!time) {
            // A second operand that is no time may well be a command's argument given without --,
            // so the message points to that form.
            complaint = "'" + operands[1] +
                        "' is no time limit in seconds, from 0.001 to 3600; a command with its "
                        "arguments goes after --";
            return std::nullopt;
        }
        // Overrides --time, since it is read after the options.
        options.limits.time = *time;
    }
    return options;
}

}  // namespace check_cases
