/* Right: a stack of the open brackets in an array as long as the input.
   Caught by: none */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}
