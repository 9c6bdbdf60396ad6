"""First-order mutants of a C++ source, by the classic operators: each
relational operator into the others, && and || into each other, + and -,
* and /, ++ and -- into each other, each integer constant into itself plus
one, minus one and 0, each condition of an if, a for or a while negated,
each if and each expression statement deleted, each character literal in
code into a line feed, a tab, a NUL, a carriage return or a space (a line
feed into the rest), and each bracket of a string of brackets into the next
bracket. A mutant is the whole source
with one change; some do not compile, and the caller leaves those out.
"""

import json
import re

BRACKETS = "()[]{}"
RELATIONAL = ["<", "<=", ">", ">=", "==", "!="]
SWAPS = {"&&": ["||"], "||": ["&&"], "+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"],
         "++": ["--"], "--": ["++"]}
CHARACTERS = ["'\\n'", "'\\t'", "'\\0'", "'\\r'", "' '"]

TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])+')
  | (?P<number>\b(?:0[xX][0-9a-fA-F]+|[0-9]+)\b)
  | (?P<cast>\b\w+_cast<[^<>]*>)
  | (?P<word>\b\w+\b)
  | (?P<operator><<=|>>=|<<|>>|<=|>=|==|!=|&&|\|\||\+\+|--|->|::|[-+*/%<>!=&|^~?:;,.(){}\[\]])
  | (?P<space>\s+)
""", re.VERBOSE | re.DOTALL)


class Mutant:
    def __init__(self, line, description, start, end, text):
        self.line = line
        self.description = description
        self.start, self.end, self.text = start, end, text

    def apply(self, source):
        return source[:self.start] + self.text + source[self.end:]


def tokens(source):
    """The tokens of SOURCE as (kind, text, start), without preprocessor
    lines, comments and spaces."""
    found = []
    at = 0
    line_start = True
    while at < len(source):
        if line_start and source[at:].lstrip(" \t").startswith("#"):
            at = source.find("\n", at)
            at = len(source) if at < 0 else at
            continue
        match = TOKEN.match(source, at)
        if not match:
            raise ValueError(f"can't read the source at offset {at}")
        kind = match.lastgroup
        if kind == "space":
            line_start = "\n" in match.group()
        else:
            line_start = False
            if kind != "comment":
                found.append((kind, match.group(), at))
        at = match.end()
    return found


def matching(found, index):
    """The index of the token that closes the bracket at INDEX."""
    depth = 0
    for other in range(index, len(found)):
        depth += {"(": 1, "{": 1, ")": -1, "}": -1}.get(found[other][1], 0)
        if depth == 0:
            return other
    raise ValueError("an unclosed bracket")


def mutants(source):
    """Every first-order mutant of SOURCE, in the order of the source."""
    found = tokens(source)
    result = []

    def line_of(offset):
        return source.count("\n", 0, offset) + 1

    def replace(start, end, text, what):
        result.append(Mutant(line_of(start), what, start, end, text))

    skip = set()
    for index, (kind, text, start) in enumerate(found):
        # What the compiler must evaluate, and names of cases, stay as they are.
        if text == "static_assert" or text == "case":
            close = index
            while found[close][1] not in (";", ":") or (text == "static_assert" and found[close][1] != ";"):
                close += 1
            skip.update(range(index, close + 1))
    for index, (kind, text, start) in enumerate(found):
        if index in skip:
            continue
        end = start + len(text)
        if kind == "operator" and text in RELATIONAL:
            for other in RELATIONAL:
                if other != text:
                    replace(start, end, other, f"{text} into {other}")
        elif kind == "operator" and text in SWAPS:
            # A unary minus or plus, a dereference and a pointer stay.
            before = found[index - 1] if index > 0 else ("", "", 0)
            binary = before[0] in ("number", "word", "char", "string") or before[1] in (")", "]")
            if text in ("++", "--") or binary:
                for other in SWAPS[text]:
                    replace(start, end, other, f"{text} into {other}")
        elif kind == "number":
            value = int(text, 0)
            before = found[index - 1][1] if index > 0 else ""
            for other in (value + 1, value - 1, 0):
                if other < 0 or other == value or (other == 0 and before in ("/", "%")):
                    continue
                replace(start, end, str(other), f"{text} into {other}")
        elif kind == "char":
            for other in CHARACTERS:
                if other != text:
                    replace(start, end, other, f"{text} into {other}")
        elif kind == "string" and len(text) > 2 and all(c in BRACKETS for c in text[1:-1]):
            for position, bracket in enumerate(text[1:-1]):
                other = BRACKETS[(BRACKETS.index(bracket) + 1) % len(BRACKETS)]
                at = start + 1 + position
                replace(at, at + 1, other, f"{bracket} of {text} into {other}")
        elif kind == "word" and text in ("for", "while") and found[index + 1][1] == "(":
            close = matching(found, index + 1)
            parts = [index + 1]
            depth = 0
            for inner in range(index + 1, close):
                depth += {"(": 1, ")": -1}.get(found[inner][1], 0)
                if depth == 1 and found[inner][1] == ";":
                    parts.append(inner)
            # A for's condition, between its two semicolons; a while's, all of it.
            if text == "while":
                first, last = index + 1, close
            elif len(parts) == 3 and parts[2] > parts[1] + 1:
                first, last = parts[1], parts[2]
            else:
                continue
            condition_start = found[first + 1][2]
            condition_end = found[last][2]
            condition = source[condition_start:condition_end]
            replace(condition_start, condition_end, f"!({condition})", "condition negated")
        elif kind == "word" and text == "if" and found[index + 1][1] == "(":
            close = matching(found, index + 1)
            condition_start = found[index + 2][2]
            condition_end = found[close][2]
            condition = source[condition_start:condition_end]
            replace(condition_start, condition_end, f"!({condition})", "condition negated")
            # The statement deleted: the if and its block, or its one statement.
            body = close + 1
            if found[body][1] == "{":
                last = matching(found, body)
            else:
                last = body
                while found[last][1] != ";":
                    last += 1
            if last + 1 < len(found) and found[last + 1][1] == "else":
                continue
            replace(start, found[last][2] + 1, "", "if statement deleted")
    # Each expression statement deleted: one that follows a semicolon or a
    # brace, outside any parentheses, and ends before any brace. A return
    # stays, where a function would end without its value; a declaration
    # deleted does not compile.
    depth = 0
    for index, (kind, text, start) in enumerate(found):
        before = found[index - 1][1] if index > 0 else ";"
        if depth == 0 and before in (";", "{", "}") and text not in ("return", "}", "{", ";") and \
                kind in ("word", "operator") and index not in skip:
            last = index
            inner = 0
            while last < len(found) and not (inner == 0 and found[last][1] == ";"):
                if inner == 0 and found[last][1] in ("{", "}"):
                    break
                inner += {"(": 1, ")": -1}.get(found[last][1], 0)
                last += 1
            if last < len(found) and found[last][1] == ";" and \
                    text not in ("if", "for", "while", "else", "switch", "case", "default", "do"):
                replace(start, found[last][2] + 1, "", "statement deleted")
        depth += {"(": 1, ")": -1}.get(text, 0)
    result.sort(key=lambda mutant: mutant.start)
    return result


def gtest_report(path):
    """The tests that a GoogleTest JSON report names, and those that failed."""
    suites = json.loads(path.read_text())["testsuites"]
    names = [(f"{suite['name']}.{test['name']}", bool(test.get("failures")))
             for suite in suites for test in suite["testsuite"]]
    return [name for name, _ in names], [name for name, failed in names if failed]


def report_idle_tests(tests, killers):
    """Names each of TESTS that killed no mutant; whether one did not."""
    idle = sorted(set(tests) - set(killers))
    for test in idle:
        print(f"  the unit test {test} kills no mutant: it asserts nothing a mutant changes")
    return bool(idle)
