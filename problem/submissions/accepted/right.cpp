// Right, as a C++ contestant writes it: the line read with getline, and the
// open brackets kept on a std::stack.
#include <iostream>
#include <stack>
#include <string>

namespace {

bool is_nested(const std::string& text)
{
    std::stack<char> open;
    for (const char c : text) {
        if (c == '(' || c == '[' || c == '{') {
            open.push(c);
            continue;
        }
        const char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
        if (open.empty() || open.top() != opener) {
            return false;
        }
        open.pop();
    }
    return open.empty();
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    std::getline(std::cin, line);
    std::cout << (is_nested(line) ? "O" : "X") << '\n';
}
