# Wrong: right about every string, but answers in lower case, o and x, where
# the statement asks for the capital letters; the package's case-sensitive
# check takes that for a wrong answer, as it should.
import sys

OPENER_OF = {")": "(", "]": "[", "}": "{"}


def is_nested(text):
    open_brackets = []
    for c in text:
        if c not in OPENER_OF:
            open_brackets.append(c)
        elif not open_brackets or open_brackets.pop() != OPENER_OF[c]:
            return False
    return not open_brackets


print("o" if is_nested(sys.stdin.readline().rstrip("\n")) else "x")
