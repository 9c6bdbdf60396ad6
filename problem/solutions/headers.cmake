# Reads what the comment at the top of each C solution here says the cases do
# to it, once, for everything that needs it: write_solution_headers(FILE
# PROSE_FILE) writes FILE with a line for each labelled line of each header,
#   NAME<tab>LABEL<tab>NUMBERS
# for example "stale_top	Caught by	12 21 22", where LABEL is Caught by,
# Prints nothing on, Exercised by, Too slow on or Too deep for, and NUMBERS
# the cases it names, or "none"; and PROSE_FILE with a line for each
# solution, NAME<tab>PROSE, PROSE being what the header says before its
# labelled lines, in one line. The configure step runs it again when a
# solution changes.
function(write_solution_headers output prose_output)
    file(GLOB sources "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.c")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(lines "")
    set(prose_lines "")
    foreach(source IN LISTS sources)
        get_filename_component(name "${source}" NAME_WE)
        file(READ "${source}" text)
        string(FIND "${text}" "*/" end)
        string(SUBSTRING "${text}" 0 ${end} header)
        string(REGEX MATCHALL
               "(Caught by|Prints nothing on|Exercised by|Too slow on|Too deep for): [0-9a-z ]+"
               labelled "${header}")
        if(NOT labelled MATCHES "^Caught by: ")
            message(FATAL_ERROR "${source}: its header does not start with a Caught by line")
        endif()
        foreach(line IN LISTS labelled)
            string(REGEX REPLACE "^([^:]+): *(.*[^ ]) *$" "\\1\t\\2" line "${line}")
            string(APPEND lines "${name}\t${line}\n")
        endforeach()
        string(FIND "${header}" "Caught by:" first_label)
        string(SUBSTRING "${header}" 0 ${first_label} prose)
        string(REGEX REPLACE "^/\\*" "" prose "${prose}")
        string(REGEX REPLACE "[ \n]+" " " prose "${prose}")
        string(STRIP "${prose}" prose)
        string(APPEND prose_lines "${name}\t${prose}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${output}" CONTENT "${lines}" @ONLY)
    file(CONFIGURE OUTPUT "${prose_output}" CONTENT "${prose_lines}" @ONLY)
endfunction()

# Whether any of the cases NAMED is among the cases NUMBERS that a package
# holds, ON or OFF in VARIABLE.
function(any_case_held numbers named variable)
    set(held OFF)
    foreach(number IN LISTS named)
        if(number IN_LIST numbers)
            set(held ON)
        endif()
    endforeach()
    set(${variable} ${held} PARENT_SCOPE)
endfunction()

# The folder of a package's submissions that a C solution goes in, in
# VARIABLE, as the package sorts them: the package holds the cases NUMBERS,
# and the solution's header names CAUGHT, EXERCISED and SLOW as the cases it
# is caught by, exercised by and too slow on. A solution whose mistake is
# undefined behaviour can get any verdict, so one that a case of the
# package exercises stays out: VARIABLE is empty.
function(submissions_folder numbers caught exercised slow variable)
    foreach(label IN ITEMS caught exercised slow)
        any_case_held("${numbers}" "${${label}}" held_${label})
    endforeach()
    if(held_exercised)
        set(folder "")
    elseif(held_caught)
        set(folder wrong_answer)
    elseif(held_slow)
        set(folder time_limit_exceeded)
    else()
        set(folder accepted)
    endif()
    set(${variable} "${folder}" PARENT_SCOPE)
endfunction()

# read_solution_headers(FILE): what FILE, as write_solution_headers() wrote
# it, says of each solution, in the caller's scope: solution_names, and for
# each NAME the cases that its header's lines name, in solution_NAME_caught
# (Caught by), solution_NAME_silent (Prints nothing on),
# solution_NAME_exercised (Exercised by), solution_NAME_slow (Too slow on)
# and solution_NAME_deep (Too deep for), each empty where the header has no
# such line or it says none.
function(read_solution_headers file)
    set(short_Caught_by caught)
    set(short_Prints_nothing_on silent)
    set(short_Exercised_by exercised)
    set(short_Too_slow_on slow)
    set(short_Too_deep_for deep)
    file(STRINGS "${file}" header_lines)
    set(names "")
    foreach(header_line IN LISTS header_lines)
        string(REGEX MATCH "^([^\t]*)\t([^\t]*)\t(.*)$" unused "${header_line}")
        set(name "${CMAKE_MATCH_1}")
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" label)
        set(named "${CMAKE_MATCH_3}")
        if(NOT name IN_LIST names)
            list(APPEND names ${name})
            foreach(short IN ITEMS caught silent exercised slow deep)
                set(solution_${name}_${short} "" PARENT_SCOPE)
            endforeach()
        endif()
        if(NOT named STREQUAL "none")
            string(REPLACE " " ";" named "${named}")
            set(solution_${name}_${short_${label}} "${named}" PARENT_SCOPE)
        endif()
    endforeach()
    set(solution_names "${names}" PARENT_SCOPE)
endfunction()
