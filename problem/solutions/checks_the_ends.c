/* Right, with the ends checked first, as a quick way out: a string that
   starts on a closer or ends on an opener answers X at once. On the empty
   string, the last character is text[-1], before the line.
   Caught by: none
   Exercised by: 61 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_closer(char c)
{
    return c == ')' || c == ']' || c == '}';
}

static int is_valid(const char* text)
{
    const size_t length = strlen(text);
    if (is_closer(text[0]) || is_opener(text[length - 1])) {
        return 0;
    }
    return nested_in(text, open);
}
