# The problem, described once. Every fact that the problem packages, the
# documents and the programs state is set here, but the cases, which
# cases/manifest.txt lists, and the statement's text; the build writes the
# facts into what it makes, and a test checks every copy that a person
# wrote, in the documents, against them. A measured time is no fact of
# this file: the test that measures it is the one place that states it.

# The problem's name, which judges take from the package's folder and zip,
# and its UUID, by which a judge tells it from another: one for each
# statement, since a judge would take one for the other. The statement
# without the empty string, the one with it, and the one whose longest
# string has 100000 characters; at any other longest length the name gains
# the length, and the UUID is made from the name.
set(BRACKET_CASES_PROBLEM_NAME brackets)
set(BRACKET_CASES_PROBLEM_UUID b0ffe10e-02d1-465c-9e24-a0f91c5d43f2)
set(BRACKET_CASES_EMPTY_PROBLEM_NAME bracketsempty)
set(BRACKET_CASES_EMPTY_PROBLEM_UUID 9b8d629a-ccd0-4b72-9c03-c6a4b3f66a23)
set(BRACKET_CASES_100000_PROBLEM_NAME brackets100000)
set(BRACKET_CASES_100000_PROBLEM_UUID cb2ab08a-d33f-49a6-967f-c1f4fd498b12)
set(BRACKET_CASES_PROBLEM_TITLE Brackets)
set(BRACKET_CASES_PROBLEM_LICENSE "cc by")
set(BRACKET_CASES_PROBLEM_RIGHTS_OWNER "The bracket-cases authors")

# The statement's longest string, by default and at most: lengths past the
# most have not been checked. The shortest that a build takes is the
# longest string of the manifest.
set(BRACKET_CASES_LONGEST_DEFAULT 1000000)
set(BRACKET_CASES_LONGEST_MOST 1000000)

# The time limit a case, in seconds of processor time: DOMjudge's
# .timelimit, the 2025-09 package's limits.time_limit, and check-cases'
# default. Kattis, and its verifier, take none from a legacy package: they
# set their own, time_multiplier times the slowest accepted submission,
# rounded up to a second; a multiplier of AC_MARGIN keeps that limit at
# this one wherever the accepted submissions keep their margin. The
# accepted submissions read as contestants who know their language read a
# long line; ways of reading that are slow by design, such as Go's
# fmt.Scan, a system call a byte, are submissions that may get either
# verdict. Package.time_limits and Package.slow_submissions measure them all.
set(BRACKET_CASES_TIME_LIMIT 1)
set(BRACKET_CASES_TIME_MULTIPLIER 2)
# The memory a solution may take, in MiB: the packages', and check-cases'.
# The submissions take at most half of it, as judges count memory; the
# verifier and BAPCtools count address space instead, which Go's runtime
# reserves by the gigabyte, so their runs give Go more (doc/judges.md).
set(BRACKET_CASES_MEMORY_LIMIT 256)
# The address space, in MiB, that the format's tools give a Go program,
# built with gccgo: fmt.Scan's reads need more than 1024.
set(BRACKET_CASES_GO_ADDRESS_SPACE 2048)
# The output a solution may write, in MiB: check-cases', as DOMjudge's
# default is; the packages set none.
set(BRACKET_CASES_OUTPUT_LIMIT 8)
# What is fair in every contest language, as the package's tests measure
# it on the largest cases, under each judge's limit: every accepted
# submission takes at most 1/AC_MARGIN of the limit, and every
# time_limit_exceeded one at least TLE_MARGIN times it.
set(BRACKET_CASES_AC_MARGIN 2)
set(BRACKET_CASES_TLE_MARGIN 5)
# The quadratic submissions, removes_pairs.c and those in the other
# languages' time_limit_exceeded, are time_limit_exceeded ones only from
# this longest length on; below, they come too close to the limit for the
# margin, so the package leaves them out.
set(BRACKET_CASES_SLOW_FROM 900000)

math(EXPR BRACKET_CASES_TIME_LIMIT_MS "${BRACKET_CASES_TIME_LIMIT} * 1000")
# Hydro's judge, as it is set up by default, refuses a problem whose cases'
# time limits add up to more than HYDRO_TOTAL_TIME seconds (its
# total_time_limit). Where this problem's would, its Hydro rendering gives
# each short case, of at most SHORT_CASE_MOST characters, the time limit
# SHORT_TIME_LIMIT_MS of its own, which keeps the same margins on those
# cases as the time limit does on the longest, as Package.dmoj.accepted.zip
# checks with the times that DMOJ's judge reports.
set(BRACKET_CASES_HYDRO_TOTAL_TIME 60)
set(BRACKET_CASES_SHORT_CASE_MOST 1000)
set(BRACKET_CASES_SHORT_TIME_LIMIT_MS 800)
