/* stack_of_ten with its array local, on the stack: a deeper string writes
   past its end, over the stack frame.
   Caught by: 32 33 59
   Exercised by: 15 32 33 59 */
#include "solution.h"

static int is_valid(const char* text)
{
    char open[10];
    return nested_in(text, open);
}
