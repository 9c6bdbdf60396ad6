/* Right, but reads with while (scanf("%s", ...) == 1), which finds no word
   on an empty line, and so prints nothing.
   Caught by: 61
   Prints nothing on: 61 */
#define OWN_MAIN
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    return nested_in(text, open);
}

/* scanf's width, the longest input, as text. */
#define TEXT_OF(number) #number
#define WIDTH(number) TEXT_OF(number)

int main(void)
{
    static char line[LONGEST_INPUT + 1];
    while (scanf("%" WIDTH(LONGEST_INPUT) "s", line) == 1) {
        puts(is_valid(line) ? "O" : "X");
    }
    return 0;
}
