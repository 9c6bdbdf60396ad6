/* Right, but for taking anything shorter than a pair for invalid.
   Caught by: 61 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    return strlen(text) >= 2 && nested_in(text, open);
}
