# Puts the table of measured times, which the packages' test of the limits
# writes, into doc/judges.md, between its two markers, in place of the
# table there before: the times are measured, not typed. Run by the target
# measured-times as
#   cmake -DTABLE=... -DDOCUMENT=doc/judges.md -P measured-times.cmake
cmake_minimum_required(VERSION 3.25)
set(begin "<!-- measured-times: made by the target measured-times -->\n")
set(end "<!-- measured-times: end -->\n")
file(READ "${TABLE}" table)
file(READ "${DOCUMENT}" text)
string(FIND "${text}" "${begin}" begin_at)
string(FIND "${text}" "${end}" end_at)
if(begin_at EQUAL -1 OR end_at LESS begin_at)
    message(FATAL_ERROR "${DOCUMENT}: no place for the measured times, between the lines ${begin} and ${end}")
endif()
string(LENGTH "${begin}" begin_length)
math(EXPR before_end "${begin_at} + ${begin_length}")
string(SUBSTRING "${text}" 0 ${before_end} before)
string(SUBSTRING "${text}" ${end_at} -1 after)
file(WRITE "${DOCUMENT}" "${before}${table}${after}")
