/* half_stack with its array local, on the stack: a string of openers
   writes past its end, over the stack frame.
   Caught by: 33
   Exercised by: 33 */
#include "solution.h"

static int is_valid(const char* text)
{
    char open[LONGEST_INPUT / 2];
    return nested_in(text, open);
}
