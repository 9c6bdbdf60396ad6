/* Knows pairs side by side, such as ()[]{}, but no nesting.
   Caught by: 6 7 8 9 10 15 32 59 60 */
#include "solution.h"

static int is_valid(const char* text)
{
    const size_t length = strlen(text);
    if (length % 2 != 0) {
        return 0;
    }
    for (size_t i = 0; i < length; i += 2) {
        if (!is_opener(text[i]) || is_opener(text[i + 1]) || opener_of(text[i + 1]) != text[i]) {
            return 0;
        }
    }
    return 1;
}
