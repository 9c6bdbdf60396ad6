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

# The folder of a package's submissions that a C solution goes in, in
# VARIABLE, as the package sorts them: the package holds the cases NUMBERS,
# and the solution's header names CAUGHT, EXERCISED and SLOW as the cases it
# is caught by, exercised by and too slow on. A solution whose mistake is
# undefined behaviour can get any verdict, so one that a case of the
# package exercises stays out: VARIABLE is empty.
function(submissions_folder numbers caught exercised slow variable)
    foreach(label IN ITEMS caught exercised slow)
        set(held_${label} OFF)
        foreach(number IN LISTS ${label})
            if(number IN_LIST numbers)
                set(held_${label} ON)
            endif()
        endforeach()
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
