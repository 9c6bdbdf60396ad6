/* A stack that pops whenever anything is open and then compares the
   opener it popped: with nothing open, it compares the one that stood
   there last, so a closer after a closed pair of its own kind passes.
   Caught by: 12 21 22 48 49 50 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
            continue;
        }
        if (top > 0) {
            --top;
        }
        if (open[top] != opener_of(*text)) {
            return 0;
        }
    }
    return top == 0;
}
