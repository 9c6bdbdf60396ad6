// The problem package's input validator, which the judge compiles and runs on
// every input file. It accepts, with status 42, exactly what the statement
// allows: one line of SHORTEST_LENGTH to LONGEST_LENGTH characters, each one
// of ( ) [ ] { }, ended by a line feed, and nothing after it. Anything else it
// rejects, with status 43 and one line on standard error that says why.
// The package's copy begins with the two lengths; a build passes them.
#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#if !defined(SHORTEST_LENGTH) || !defined(LONGEST_LENGTH)
#error "SHORTEST_LENGTH and LONGEST_LENGTH must be defined"
#endif

namespace {

constexpr int accepted = 42;
constexpr int rejected = 43;
constexpr long shortest = SHORTEST_LENGTH;
constexpr long longest = LONGEST_LENGTH;
static_assert(shortest == 0 || shortest == 1, "a statement allows the empty string or not");

int reject(const std::string& reason)
{
    std::cerr << reason << '\n';
    return rejected;
}

bool is_bracket(int byte)
{
    return std::string("()[]{}").find(static_cast<char>(byte)) != std::string::npos;
}

// A byte as the reason names it: the character where it prints, else its value.
std::string describe(int byte)
{
    switch (byte) {
        case '\r':
            return "a carriage return";
        case '\t':
            return "a tab";
        case ' ':
            return "a space";
        default:
            break;
    }
    if (byte > ' ' && byte < 0x7F) {
        return std::string("'") + static_cast<char>(byte) + "'";
    }
    const char* digits = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte / 16] + digits[byte % 16];
}

}  // namespace

int main()
{
#ifdef _WIN32
    // The line ends are part of what is checked: read the bytes as they are.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    long length = 0;
    int byte = std::getchar();
    for (; byte != EOF && byte != '\n'; byte = std::getchar()) {
        if (!is_bracket(byte)) {
            return reject("character " + std::to_string(length + 1) + " is " + describe(byte) +
                          ", not one of ( ) [ ] { }");
        }
        if (++length > longest) {
            return reject("the line is longer than " + std::to_string(longest) + " characters");
        }
    }
    if (byte == EOF) {
        return reject(length == 0 ? "the input is empty: it must be one line, ended by a line feed"
                                  : "the line does not end with a line feed");
    }
    if (length < shortest) {
        return reject("the line is empty, but the string must hold at least one character");
    }
    if (std::getchar() != EOF) {
        return reject("the input goes on after the line feed that ends its one line");
    }
    return accepted;
}
