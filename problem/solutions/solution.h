/* What the C solutions here share, as a contestant's template would: the
   line read into a buffer as long as the longest input, and the answer
   printed as O or X. Each solution defines is_valid(), most of them with
   their one mistake; one that reads its input its own way defines OWN_MAIN
   and a main() of its own, and one with a smaller buffer LINE_BUFFER_SIZE.
   The problem package's copy of each solution starts with the statement's
   LONGEST_INPUT. */
#include <stdio.h>
#include <string.h>

#ifndef LONGEST_INPUT
#define LONGEST_INPUT 1000000
#endif
/* The line, its line feed and the terminating zero. */
#ifndef LINE_BUFFER_SIZE
#define LINE_BUFFER_SIZE (LONGEST_INPUT + 2)
#endif

static inline int is_opener(char c)
{
    return c == '(' || c == '[' || c == '{';
}

static inline char opener_of(char closer)
{
    return closer == ')' ? '(' : closer == ']' ? '[' : '{';
}

/* The right check, keeping the open brackets in `open`, which must have
   room for as many as `text` opens. */
static inline int nested_in(const char* text, char* open)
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

static int is_valid(const char* text);

#ifndef OWN_MAIN
static char line[LINE_BUFFER_SIZE];

int main(void)
{
    if (fgets(line, sizeof line, stdin) == NULL) {
        line[0] = '\0';
    }
    line[strcspn(line, "\n")] = '\0';
    puts(is_valid(line) ? "O" : "X");
    return 0;
}
#endif
