/* Reads the line into a buffer of ten characters and checks those.
   Caught by: 15 32 59 60 */
#define LINE_BUFFER_SIZE 11
#include "solution.h"

static char open[10];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}
