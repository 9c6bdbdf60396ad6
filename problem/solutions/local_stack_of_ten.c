/* stack_of_ten with its array local, on the stack: a deeper string writes
   past its end, over the stack frame.
   Caught by: 33 34 60
   Exercised by: 15 33 34 60*/
#include "solution.h"

static int is_valid(const char* text)
{
    char open[10];
    return nested_in(text, open);
}
