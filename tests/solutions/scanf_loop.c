/* Right, but reads with while (scanf("%s", ...) == 1), which finds no word
   on an empty line, and so prints nothing.
   Caught by: 18 */
#define OWN_MAIN
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0 || open[top - 1] != opener_of(*text)) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}

int main(void)
{
    static char line[LONGEST_INPUT + 1];
    while (scanf("%200000s", line) == 1) {
        puts(is_valid(line) ? "O" : "X");
    }
    return 0;
}
