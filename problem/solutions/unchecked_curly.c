/* A stack of kinds, 0 to 2 for ( [ {, that compares a closer's kind with
   the top's, but takes } to close any kind.
   Caught by: 23 25 */
#include "solution.h"

static int open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    static const char openers[] = "([{";
    static const char closers[] = ")]}";
    int top = 0;
    for (; *text != '\0'; ++text) {
        const char* opener = strchr(openers, *text);
        if (opener != NULL) {
            open[top++] = (int)(opener - openers);
        } else if (top == 0) {
            return 0;
        } else if (*text != '}' && open[top - 1] != (int)(strchr(closers, *text) - closers)) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}
