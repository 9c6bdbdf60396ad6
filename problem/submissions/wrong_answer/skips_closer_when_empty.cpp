// Wrong: guards std::stack::top() against an empty stack, as it must be, but
// then lets a closing bracket with nothing open pass, so ")" is taken as
// nested.
#include <iostream>
#include <stack>
#include <string>

int main()
{
    std::string line;
    std::getline(std::cin, line);
    std::stack<char> open;
    bool nested = true;
    for (const char c : line) {
        if (c == '(' || c == '[' || c == '{') {
            open.push(c);
        } else if (!open.empty()) {
            const char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (open.top() != opener) {
                nested = false;
                break;
            }
            open.pop();
        }
    }
    std::cout << (nested && open.empty() ? "O" : "X") << '\n';
}
