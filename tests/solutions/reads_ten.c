/* Reads the line into a buffer of ten characters and checks those.
   Caught by: 15 19 */
#define OWN_MAIN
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

int main(void)
{
    char text[11];
    if (fgets(text, sizeof text, stdin) == NULL) {
        text[0] = '\0';
    }
    text[strcspn(text, "\n")] = '\0';
    puts(is_valid(text) ? "O" : "X");
    return 0;
}
