# Right, but keeps the open brackets in a string and drops the last with
# stack = stack[:-1], which copies the whole string on every closer, so a
# deep nest takes time that grows with the square of its length. CPython's
# copies are fast enough that the longest nest takes about the time limit:
# it may get either verdict, accepted or time limit exceeded.
import sys

OPENER_OF = {")": "(", "]": "[", "}": "{"}


def is_nested(text):
    stack = ""
    for c in text:
        if c not in OPENER_OF:
            stack += c
        elif not stack or stack[-1] != OPENER_OF[c]:
            return False
        else:
            stack = stack[:-1]
    return not stack


print("O" if is_nested(sys.stdin.readline().rstrip("\n")) else "X")
