// What the program's core and check-cases' answer comparison do, printed a
// line a call over small inputs, exhaustively where they are few: the
// mutation test takes a mutant whose print is the original's for
// equivalent, so that only a mutant that changes what the code does must
// fail a unit test.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "answer.hpp"
#include "case_set.hpp"
#include "windows_random.hpp"

namespace {

using bracket_cases::BracketCase;
using bracket_cases::Verdict;

void print(const BracketCase& drawn)
{
    std::cout << drawn.text << ' ' << (drawn.verdict == Verdict::valid ? 'O' : 'X') << '\n';
}

// Every string of up to LONGEST characters over ALPHABET.
std::vector<std::string> strings_over(const std::string& alphabet, std::size_t longest)
{
    std::vector<std::string> strings{""};
    for (std::size_t from = 0, length = 1; length <= longest; ++length) {
        const std::size_t to = strings.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const char character : alphabet) {
                strings.push_back(strings[i] + character);
            }
        }
        from = to;
    }
    return strings;
}

}  // namespace

int main()
{
    bracket_cases::WindowsRandom random;
    for (int i = 0; i < 64; ++i) {
        std::cout << random() << '\n';
    }
    // Every list of up to five draws, each value below 8, played back.
    for (const std::string& draws : strings_over("01234567", 5)) {
        std::size_t next = 0;
        print(bracket_cases::generate_case(static_cast<int>(draws.size()),
                                           [&] { return draws[next++] - '0'; }));
    }
    bracket_cases::WindowsRandom drawn;
    for (int length = 0; length < 40; ++length) {
        print(bracket_cases::generate_case(length, drawn));
    }
    for (const BracketCase& chosen : bracket_cases::choose_cases(bracket_cases::WindowsRandom())) {
        print(chosen);
    }
    unsigned state = 7;
    const auto other_source = [&] {
        state = state * 1103515245U + 12345U;
        return static_cast<int>((state >> 16U) & 0x7FFFU);
    };
    for (const BracketCase& chosen : bracket_cases::choose_cases(other_source)) {
        print(chosen);
    }

    for (const std::string& text : strings_over("OX \n\t\r\f\va", 3)) {
        for (const std::string& word : check_cases::words_of(text)) {
            std::cout << '[' << word << ']';
        }
        std::cout << '\n';
    }
    const std::vector<std::vector<std::string>> answers = {{}, {"O"}, {"X"}, {"OX"}, {"O", "X"}};
    for (const std::vector<std::string>& answer : answers) {
        for (const std::string& output : strings_over("OX \n", 4)) {
            check_cases::AnswerComparison whole(answer);
            whole.take(output);
            check_cases::AnswerComparison in_pieces(answer);
            for (const char character : output) {
                in_pieces.take(std::string(1, character));
            }
            std::cout << whole.matches() << in_pieces.matches();
        }
        std::cout << '\n';
    }
    return 0;
}
