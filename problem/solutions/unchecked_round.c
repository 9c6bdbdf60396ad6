/* A switch on the closer whose ) branch pops without comparing: ) closes
   whatever is open.
   Caught by: 24 26 */
#include "solution.h"

static char open[LONGEST_INPUT];

static int is_valid(const char* text)
{
    int top = 0;
    for (; *text != '\0'; ++text) {
        switch (*text) {
            case ')':
                if (top == 0) {
                    return 0;
                }
                --top;
                break;
            case ']':
                if (top == 0 || open[--top] != '[') {
                    return 0;
                }
                break;
            case '}':
                if (top == 0 || open[--top] != '{') {
                    return 0;
                }
                break;
            default:
                open[top++] = *text;
                break;
        }
    }
    return top == 0;
}
