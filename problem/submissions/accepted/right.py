# Right, as a Python contestant writes it: the open brackets kept on a list,
# and a dictionary from each closing bracket to its opening one.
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


print("O" if is_nested(sys.stdin.readline().rstrip("\n")) else "X")
