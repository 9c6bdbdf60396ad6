/* A counter per kind, each never allowed below zero.
   Caught by: 14 57 */
#include "solution.h"

static int is_valid(const char* text)
{
    static const char kinds[] = "([{";
    int open[3] = {0, 0, 0};
    for (; *text != '\0'; ++text) {
        const char opener = is_opener(*text) ? *text : opener_of(*text);
        int* count = &open[strchr(kinds, opener) - kinds];
        *count += is_opener(*text) ? 1 : -1;
        if (*count < 0) {
            return 0;
        }
    }
    return open[0] == 0 && open[1] == 0 && open[2] == 0;
}
