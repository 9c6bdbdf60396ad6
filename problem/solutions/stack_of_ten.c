/* A stack in an array of ten, as many as ten characters can open: a deeper
   string writes past its end.
   Caught by: none
   Exercised by: 15 32 33 59 */
#include "solution.h"

static char open[10];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}
