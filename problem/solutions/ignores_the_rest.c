/* Reads one nested sequence and stops at a closer with nothing open,
   without checking that it read the whole line.
   Caught by: 11 12 18 19 20 21 22 35 37 39 46 47 48 49 50 58 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0) {
            break;
        } else if (open[top - 1] != opener_of(*text)) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}
