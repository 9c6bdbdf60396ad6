/* Right, but reads with while (scanf("%s", ...) == 1), which finds no word
   on an empty line, and so prints nothing.
   Caught by: 18 */
#define OWN_MAIN
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}

int main(void)
{
    static char line[LONGEST_INPUT + 1];
    while (scanf("%200000s", line) == 1) {
        puts(is_valid(line) ? "O" : "X");
    }
    return 0;
}
