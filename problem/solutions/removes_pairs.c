/* Right, but slow: removes one adjacent matched pair at a time and starts
   again from the beginning, so a string nested n deep takes about n * n steps.
   Caught by: none
   Too slow on: 32 */
#include "solution.h"

static int is_valid(const char* text)
{
    static char rest[LONGEST_INPUT + 1];
    size_t length = strlen(text);
    memcpy(rest, text, length + 1);
    for (;;) {
        size_t i = 0;
        while (i + 1 < length && !(is_opener(rest[i]) && opener_of(rest[i + 1]) == rest[i] &&
                                   !is_opener(rest[i + 1]))) {
            ++i;
        }
        if (i + 1 >= length) {
            return length == 0;
        }
        memmove(rest + i, rest + i + 2, length - i - 1);
        length -= 2;
    }
}
