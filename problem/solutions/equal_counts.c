/* Equal numbers of openers and closers of each kind.
   Caught by: 11 14 46 47 54 55 56 57 58 */
#include "solution.h"

/* Order plays no part, since a counter may drop below zero and recover: ")(" takes round to -1,
   then back to 0, and gives 1. */
static int is_valid(const char* text)
{
    int round = 0, square = 0, curly = 0;
    for (; *text != '\0'; ++text) {
        switch (*text) {
            case '(':
                ++round;
                break;
            case ')':
                --round;
                break;
            case '[':
                ++square;
                break;
            case ']':
                --square;
                break;
            case '{':
                ++curly;
                break;
            /* Stands for '}', and relies on text holding nothing but the six brackets. */
            default:
                --curly;
                break;
        }
    }
    return round == 0 && square == 0 && curly == 0;
}
