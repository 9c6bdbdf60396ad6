// The least a run must do: open, write and close its twenty case files, with
// the same names and sizes. A whole run is timed against this.
#include <cstdio>
#include <string>

int main()
{
    for (int number = 1; number <= 10; ++number) {
        const std::string name = "." + std::to_string(number);
        if (std::FILE* input = std::fopen((name + ".in").c_str(), "w")) {
            std::fputs("()()()()()\n", input);
            std::fclose(input);
        }
        if (std::FILE* answer = std::fopen((name + ".out").c_str(), "w")) {
            std::fputs("O\n", answer);
            std::fclose(answer);
        }
    }
    return 0;
}
