// An independent judge of bracket strings for the tests: the textbook stack
// check that a string of ( ) [ ] { } is correctly nested.
#pragma once

#include <string>

inline bool is_opener(char bracket)
{
    return bracket == '(' || bracket == '[' || bracket == '{';
}

// The opener that `closer`, one of ) ] }, closes.
inline char opener_of(char closer)
{
    return closer == ')' ? '(' : closer == ']' ? '[' : '{';
}

inline bool is_correctly_nested(const std::string& text)
{
    std::string open;
    for (char bracket : text) {
        switch (bracket) {
            case '(':
            case '[':
            case '{':
                open += bracket;
                break;
            case ')':
            case ']':
            case '}': {
                if (open.empty() || open.back() != opener_of(bracket)) {
                    return false;
                }
                open.pop_back();
                break;
            }
            default:
                return false;
        }
    }
    return open.empty();
}
