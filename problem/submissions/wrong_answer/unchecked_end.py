# Wrong: checks every closing bracket against the list of open ones, but not
# that the list is empty at the end, so "(" is taken as nested.
import sys

OPENER_OF = {")": "(", "]": "[", "}": "{"}


def is_nested(text):
    open_brackets = []
    for c in text:
        if c not in OPENER_OF:
            open_brackets.append(c)
        elif not open_brackets or open_brackets.pop() != OPENER_OF[c]:
            return False
    return True


print("O" if is_nested(sys.stdin.readline().rstrip("\n")) else "X")
