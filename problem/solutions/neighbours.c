/* One counter for all brackets, and a closer checked for its kind only
   against an opener straight before it.
   Caught by: 16 23 24 25 26 27 57 */
#include "solution.h"

static int is_valid(const char* text)
{
    int depth = 0;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        if (is_opener(text[i])) {
            ++depth;
        } else if (--depth < 0 ||
                   (i > 0 && is_opener(text[i - 1]) && text[i - 1] != opener_of(text[i]))) {
            return 0;
        }
    }
    return depth == 0;
}
