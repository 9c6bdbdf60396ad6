/* Right, but recursive: one call per open bracket, so a string nested n
   deep needs n calls on the stack at once.
   Caught by: none
   Too deep for: 32 33 */
#include "solution.h"

/* Reads a nested sequence from *text up to a closer with nothing open in
   it, or the end; 0 where it meets a closer of the wrong kind. */
static int sequence(const char** text)
{
    while (is_opener(**text)) {
        const char opener = *(*text)++;
        if (!sequence(text) || **text == '\0' || opener_of(**text) != opener) {
            return 0;
        }
        ++*text;
    }
    return 1;
}

static int is_valid(const char* text)
{
    return sequence(&text) && *text == '\0';
}
