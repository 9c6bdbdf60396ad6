/* A stack that skips a closer when nothing is open.
   Caught by: 12 18 19 20 21 22 35 37 39 48 49 50 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0) {
            continue;
        } else if (open[top - 1] != opener_of(*text)) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}
