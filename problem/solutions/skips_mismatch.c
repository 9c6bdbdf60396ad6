/* A stack that skips a closer that does not match its top.
   Caught by: 17 28 29 51 52 53 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0) {
            return 0;
        } else if (open[top - 1] == opener_of(*text)) {
            --top;
        }
    }
    return top == 0;
}
