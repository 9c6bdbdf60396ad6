/* Right: a stack of the open brackets in an array as long as the input.
   Caught by: none */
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
