/* One counter for all brackets, never allowed below zero: kinds ignored.
   Caught by: 14 16 23 24 25 26 27 54 55 56 57 */
#include "solution.h"

static int is_valid(const char* text)
{
    int depth = 0;
    for (; *text != '\0'; ++text) {
        depth += is_opener(*text) ? 1 : -1;
        if (depth < 0) {
            return 0;
        }
    }
    return depth == 0;
}
