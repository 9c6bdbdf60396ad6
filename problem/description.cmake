# The problem, described once. Every fact that the problem packages, the
# documents and the programs state is set here; the build writes them into
# what it makes, and the tests check every copy that a person wrote against
# them.

# The time limit a case, in seconds of processor time: the packages', and
# check-cases' default. Every accepted submission takes at most a
# ac_margin-th of it on the largest cases, and every time_limit_exceeded one
# at least tle_margin times it, as the package's tests measure.
set(BRACKET_CASES_TIME_LIMIT 3)
math(EXPR BRACKET_CASES_TIME_LIMIT_MS "${BRACKET_CASES_TIME_LIMIT} * 1000")
