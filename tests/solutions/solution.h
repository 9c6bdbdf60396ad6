/* What the C solutions here share, as a contestant's template would: the
   line read into a buffer as long as the longest input, and the answer
   printed as O or X. Each solution defines is_valid(); one that reads its
   input its own way defines OWN_MAIN and a main() of its own. */
#include <stdio.h>
#include <string.h>

#define LONGEST_INPUT 200000

static inline int is_opener(char c)
{
    return c == '(' || c == '[' || c == '{';
}

static inline char opener_of(char closer)
{
    return closer == ')' ? '(' : closer == ']' ? '[' : '{';
}

static int is_valid(const char* text);

#ifndef OWN_MAIN
static char line[LONGEST_INPUT + 2];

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
