/* A stack in an array of ten, as many as ten characters can open: a deeper
   string writes past its end.
   Exercised by: 15 19 */
#include "solution.h"

static char open[10];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        if (is_opener(*text)) {
            open[top++] = *text;
        } else if (top == 0 || open[top - 1] != opener_of(*text)) {
            return 0;
        } else {
            --top;
        }
    }
    return top == 0;
}
