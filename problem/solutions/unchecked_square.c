/* A stack that checks the kind of ) and } but lets ] close whatever is open.
   Caught by: 16 27 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0 || (*text != ']' && open[top - 1] != opener_of(*text))) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}
