# Writes the inputs of the two cases at the statement's largest length, the
# one place that says what they hold:
#   32.in, the deepest nest that LENGTH characters hold: LENGTH / 2 openers,
#          ( [ { in turn, then their closers, so it is correctly nested;
#   33.in, LENGTH openers, ( [ { in turn, as many as the length holds.
# Their answers and descriptions stand beside this script, in largest-cases/.
# Run as: cmake -DLENGTH=1000000 -DFOLDER=judge -P largest-cases.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT LENGTH MATCHES "^[1-9][0-9]*$" OR NOT DEFINED FOLDER)
    message(FATAL_ERROR "usage: cmake -DLENGTH=N -DFOLDER=DIR -P largest-cases.cmake (N at least 1)")
endif()

# The first COUNT openers of ( [ { ( [ { ..., and the closers that close
# them, innermost first.
function(openers_and_closers count openers_variable closers_variable)
    math(EXPR whole_turns "${count} / 3")
    math(EXPR rest "${count} % 3")
    string(REPEAT "([{" ${whole_turns} openers)
    string(REPEAT "}])" ${whole_turns} closers)
    string(SUBSTRING "([{" 0 ${rest} last_openers)
    string(APPEND openers "${last_openers}")
    # The last openers close first: ( closes with ), ( [ with ] ).
    set(last_closers_of_0 "")
    set(last_closers_of_1 ")")
    set(last_closers_of_2 "])")
    set(closers "${last_closers_of_${rest}}${closers}")
    set(${openers_variable} "${openers}" PARENT_SCOPE)
    set(${closers_variable} "${closers}" PARENT_SCOPE)
endfunction()

math(EXPR depth "${LENGTH} / 2")
openers_and_closers(${depth} nest_openers nest_closers)
openers_and_closers(${LENGTH} all_openers unused)

file(MAKE_DIRECTORY "${FOLDER}")
file(WRITE "${FOLDER}/32.in" "${nest_openers}${nest_closers}\n")
file(WRITE "${FOLDER}/33.in" "${all_openers}\n")
