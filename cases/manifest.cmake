# Reads the cases' manifest (manifest.txt, beside this file) once, when the
# build is configured, and writes what it says into the case list, a file in
# the build folder that every other reader takes: CMake's scripts, the C++
# tests and the shell scripts. A line of the case list is one case,
#   NUMBER|GROUP|STATEMENTS|SOURCE|INPUT|ANSWER|DESCRIPTION
# where SOURCE is run (one of the ten: INPUT and ANSWER are empty), text
# (INPUT is the string, perhaps empty) or largest (INPUT is nest or openers,
# which largest-cases.cmake writes at the statement's longest length), and
# DESCRIPTION is empty for the ten. No field holds a "|".
#
# The lines are read with read_lines(), never as CMake lists: a description
# holds semicolons, and an input brackets, which a list would split or join.

# read_lines(FILE PREFIX): sets PREFIX_indices to 1, 2, ... up to the
# number of lines of FILE, and PREFIX_1, PREFIX_2, ... to its lines without
# their line feeds, in the caller's scope. The lines are taken apart one by
# one as strings, never as a CMake list, which would split or join them at
# their semicolons and brackets. Stops the configuring where the last line
# has no line feed.
function(read_lines file prefix)
    file(READ "${file}" text)
    set(indices "")
    set(count 0)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            message(FATAL_ERROR "${file}: its last line has no line feed")
        endif()
        math(EXPR count "${count} + 1")
        list(APPEND indices ${count})
        string(SUBSTRING "${text}" 0 ${end} line)
        set(${prefix}_${count} "${line}" PARENT_SCOPE)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${text}" ${end} -1 text)
    endwhile()
    set(${prefix}_indices "${indices}" PARENT_SCOPE)
endfunction()

# read_case_manifest(): sets case_numbers, every case in the manifest's
# order, and for each number N case_N_group, case_N_statements,
# case_N_source, case_N_input, case_N_answer and case_N_description, in the
# caller's scope. Stops the configuring at the first line that is no case.
function(read_case_manifest)
    set(manifest "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/manifest.txt")
    read_lines("${manifest}" manifest_line)
    set(numbers "")
    set(expected 1)
    foreach(index IN LISTS manifest_line_indices)
        set(line "${manifest_line_${index}}")
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^form ([a-z-]+) (.+)$")
            set(form_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
            continue()
        endif()
        if(NOT line MATCHES "^([0-9]+) +(sample|secret) +(both|empty-string) +([^ ]+) +(run|O|X)( +(.*))?$")
            message(FATAL_ERROR "${manifest}: not a case's line: ${line}")
        endif()
        set(number ${CMAKE_MATCH_1})
        set(group ${CMAKE_MATCH_2})
        set(statements ${CMAKE_MATCH_3})
        set(input "${CMAKE_MATCH_4}")
        set(answer ${CMAKE_MATCH_5})
        set(description "${CMAKE_MATCH_7}")
        if(description MATCHES "^=([a-z-]+)( (.*))?$")
            shared_description(${number} "${input}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" description)
        endif()
        # A gap would leave a case out of a judge that counts them.
        if(NOT number EQUAL expected)
            message(FATAL_ERROR "${manifest}: case ${number} where case ${expected} should be")
        endif()
        math(EXPR expected "${expected} + 1")
        # A case of both statements after one of the empty-string statement
        # alone would leave a gap in the other statement's numbers.
        if(statements STREQUAL "empty-string")
            set(first_of_empty_string ${number})
        elseif(DEFINED first_of_empty_string)
            message(FATAL_ERROR "${manifest}: case ${number}, of both statements, comes after case "
                                "${first_of_empty_string}, of the empty-string statement alone; "
                                "those come last, so that neither statement's numbers have a gap")
        endif()
        if(number LESS_EQUAL 10)
            set(source run)
            if(NOT input STREQUAL "run" OR NOT answer STREQUAL "run" OR NOT description STREQUAL "")
                message(FATAL_ERROR "${manifest}: case ${number} is one of the ten a run writes: "
                                    "its input and answer are run, and it has no description")
            endif()
            set(input "")
            set(answer "")
        else()
            if(input STREQUAL "nest" OR input STREQUAL "openers")
                set(source largest)
            elseif(input STREQUAL "\"\"")
                set(source text)
                set(input "")
            elseif(input MATCHES "^[][(){}]+$")
                set(source text)
            elseif(input MATCHES "^([][(){}](\\*[1-9][0-9]*)?)+$")
                # A bracket followed by *N stands for N of it: (*3)*3 is ((())).
                set(source text)
                set(expanded "")
                while(input MATCHES "^([][(){}])(\\*([1-9][0-9]*))?(.*)$")
                    set(bracket "${CMAKE_MATCH_1}")
                    set(count 1)
                    if(CMAKE_MATCH_2)
                        set(count ${CMAKE_MATCH_3})
                    endif()
                    set(input "${CMAKE_MATCH_4}")
                    string(REPEAT "${bracket}" ${count} run)
                    string(APPEND expanded "${run}")
                endwhile()
                set(input "${expanded}")
            else()
                message(FATAL_ERROR "${manifest}: case ${number}: '${input}' is no input")
            endif()
            if(answer STREQUAL "run" OR description STREQUAL "" OR description MATCHES "[|]")
                message(FATAL_ERROR "${manifest}: case ${number} needs an answer, O or X, and a "
                                    "description without a |")
            endif()
        endif()
        list(APPEND numbers ${number})
        foreach(field IN ITEMS group statements source input answer description)
            set(case_${number}_${field} "${${field}}" PARENT_SCOPE)
        endforeach()
    endforeach()
    set(case_numbers ${numbers} PARENT_SCOPE)
endfunction()

# The description of case NUMBER that the form NAME gives, in VARIABLE,
# with INPUT, the row's input, for @input@ and the WORDS, parted by spaces,
# for @1@, @2@ and on; the forms are form_NAME in the caller's scope.
function(shared_description number input name words variable)
    if(NOT DEFINED form_${name})
        message(FATAL_ERROR "${manifest}: case ${number}: no form ${name} above it")
    endif()
    string(REPLACE "@input@" "${input}" text "${form_${name}}")
    set(index 1)
    while(words MATCHES "^([^ ]+) *(.*)$")
        set(word "${CMAKE_MATCH_1}")
        set(words "${CMAKE_MATCH_2}")
        string(FIND "${text}" "@${index}@" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${manifest}: case ${number}: form ${name} has no @${index}@ for '${word}'")
        endif()
        string(REPLACE "@${index}@" "${word}" text "${text}")
        math(EXPR index "${index} + 1")
    endwhile()
    if(text MATCHES "@[0-9a-z]+@")
        message(FATAL_ERROR "${manifest}: case ${number}: form ${name} leaves ${CMAKE_MATCH_0} unfilled")
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# write_case_list(FILE): writes the case list that read_case_manifest() read.
function(write_case_list output)
    set(lines "")
    foreach(number IN LISTS case_numbers)
        string(APPEND lines "${number}")
        foreach(field IN ITEMS group statements source input answer description)
            string(APPEND lines "|${case_${number}_${field}}")
        endforeach()
        string(APPEND lines "\n")
    endforeach()
    # Written only where it changed, so that nothing made from it is made again.
    set(old "")
    if(EXISTS "${output}")
        file(READ "${output}" old)
    endif()
    if(NOT old STREQUAL lines)
        file(WRITE "${output}" "${lines}")
    endif()
endfunction()

# read_case_list(FILE): sets what read_case_manifest() sets, from the case
# list FILE, for the build's scripts.
function(read_case_list list_file)
    read_lines("${list_file}" list_line)
    set(numbers "")
    foreach(index IN LISTS list_line_indices)
        set(line "${list_line_${index}}")
        if(NOT line MATCHES "^([0-9]+)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)$")
            message(FATAL_ERROR "${list_file}: not a case's line: ${line}")
        endif()
        set(number ${CMAKE_MATCH_1})
        list(APPEND numbers ${number})
        set(field_index 2)
        foreach(field IN ITEMS group statements source input answer description)
            set(case_${number}_${field} "${CMAKE_MATCH_${field_index}}" PARENT_SCOPE)
            math(EXPR field_index "${field_index} + 1")
        endforeach()
    endforeach()
    set(case_numbers ${numbers} PARENT_SCOPE)
endfunction()

# The folder of the installed cases that holds case NUMBER, in VARIABLE:
# extra-cases for the strings of both statements, empty-case for those of
# the statement with the empty string alone, largest-cases for the two that
# are made at its length; none for the ten.
function(case_folder number variable)
    if(case_${number}_source STREQUAL "largest")
        set(${variable} largest-cases PARENT_SCOPE)
    elseif(case_${number}_source STREQUAL "run")
        set(${variable} "" PARENT_SCOPE)
    elseif(case_${number}_statements STREQUAL "empty-string")
        set(${variable} empty-case PARENT_SCOPE)
    else()
        set(${variable} extra-cases PARENT_SCOPE)
    endif()
endfunction()

# How a document shows case NUMBER's input, in VARIABLE, `code` marked as
# in Markdown: whole where it is short, by its ends where it
# is long, and in words where the build makes it at the longest length.
function(shown_input number variable)
    set(input "${case_${number}_input}")
    string(LENGTH "${input}" length)
    if(case_${number}_source STREQUAL "largest" AND input STREQUAL "nest")
        set(shown "`([{([{` … `}])}])`, the deepest nest at the longest length")
    elseif(case_${number}_source STREQUAL "largest")
        set(shown "`([{([{` …, openers alone at the longest length")
    elseif(length EQUAL 0)
        set(shown "(empty)")
    elseif(length LESS_EQUAL 24)
        set(shown "`${input}`")
    else()
        string(SUBSTRING "${input}" 0 6 head)
        math(EXPR tail_start "${length} - 6")
        string(SUBSTRING "${input}" ${tail_start} 6 tail)
        set(shown "`${head}` … `${tail}`")
    endif()
    set(${variable} "${shown}" PARENT_SCOPE)
endfunction()

# NUMBERS, in order, as a text says them, in VARIABLE: "61", "32 and 33",
# "11 to 31 and 34 to 54", "11, 14, 46 and 47".
function(case_runs numbers variable)
    set(runs "")
    list(GET numbers 0 first)
    set(last ${first})
    list(POP_FRONT numbers)
    # 0, no case's number, ends the last run.
    foreach(number IN LISTS numbers ITEMS 0)
        math(EXPR next "${last} + 1")
        if(number EQUAL next)
            set(last ${number})
            continue()
        endif()
        math(EXPR second "${first} + 1")
        if(first EQUAL last)
            list(APPEND runs "${first}")
        elseif(second EQUAL last)
            list(APPEND runs "${first}" "${last}")
        else()
            list(APPEND runs "${first} to ${last}")
        endif()
        set(first ${number})
        set(last ${number})
    endforeach()
    list(POP_BACK runs last_run)
    list(JOIN runs ", " runs)
    if(runs STREQUAL "")
        set(runs "${last_run}")
    else()
        set(runs "${runs} and ${last_run}")
    endif()
    set(${variable} "${runs}" PARENT_SCOPE)
endfunction()
