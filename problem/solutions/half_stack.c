/* Right, but for a stack array of half the longest input, since a
   correctly nested string never has more than that open: a string of
   openers writes past its end.
   Caught by: none
   Exercised by: 33 */
#include "solution.h"

static char open[LONGEST_INPUT / 2];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}
