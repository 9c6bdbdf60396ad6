# Writes the documents that the build makes, into doc/ in the build folder,
# when the build is configured: cases.md, from doc/cases.md.in, the cases'
# manifest and the C solutions' headers. The copy that doc/ in the source
# holds must be the same, which a test checks; the targets documents and
# generated write it afresh (write-cases-page.cmake).
#   write_cases_page(OUTPUT HEADERS PROSE) with the case list read, HEADERS
#   and PROSE the files that write_solution_headers() wrote.

function(write_cases_page output headers prose)
    # The cases of each statement's package: the default one, and the one
    # of the statement that allows the empty string.
    set(default_package "")
    set(empty_string_package "")
    foreach(number IN LISTS case_numbers)
        if(case_${number}_statements STREQUAL "both")
            list(APPEND default_package ${number})
        endif()
        list(APPEND empty_string_package ${number})
    endforeach()

    # What each solution's header says, by label: the cases in
    # solution_NAME_caught, solution_NAME_exercised and so on; and the
    # mistake it makes, in its prose.
    read_solution_headers("${headers}")
    read_lines("${prose}" prose)
    set(names "")
    foreach(index IN LISTS prose_indices)
        string(REGEX MATCH "^([^\t]*)\t(.*)$" unused "${prose_${index}}")
        set(name "${CMAKE_MATCH_1}")
        list(APPEND names ${name})
        set(mistake_${name} "${CMAKE_MATCH_2}")
    endforeach()
    # How the page says what a case does to a solution: beside the case,
    # and in the solution's row.
    set(beside_case_caught caught)
    set(beside_case_exercised exercised)
    set(beside_case_slow "too slow")
    set(beside_case_deep "too deep")
    set(in_row_silent "prints nothing on")
    set(in_row_exercised "exercised by")
    set(in_row_slow "too slow on")
    set(in_row_deep "too deep for")

    # Each solution's folder in each package, as the packages sort them.
    foreach(name IN LISTS names)
        foreach(package IN ITEMS default empty_string)
            submissions_folder("${${package}_package}" "${solution_${name}_caught}"
                               "${solution_${name}_exercised}" "${solution_${name}_slow}" folder)
            if(folder STREQUAL "")
                set(in_${package}_${name} "left out")
            else()
                set(in_${package}_${name} "`${folder}`")
            endif()
        endforeach()
    endforeach()

    string(CONCAT case_rows "| case | input | answer | what it is for | the C solutions it catches or exercises |\n"
                  "| --- | --- | --- | --- | --- |\n")
    foreach(number IN LISTS case_numbers)
        if(case_${number}_source STREQUAL "run")
            continue()
        endif()
        shown_input(${number} shown)
        set(statements "")
        if(case_${number}_statements STREQUAL "empty-string")
            set(statements " (where the statement allows the empty string)")
        endif()
        # The solutions whose headers name the case, by what it does to
        # them; those that a package holding the case leaves out are marked.
        set(said "")
        foreach(label caught exercised slow deep)
            set(solutions "")
            foreach(name IN LISTS names)
                if(NOT number IN_LIST solution_${name}_${label})
                    continue()
                endif()
                set(mark "")
                if(in_default_${name} STREQUAL "left out" OR (case_${number}_statements STREQUAL
                   "empty-string" AND in_empty_string_${name} STREQUAL "left out"))
                    set(mark " (left out)")
                elseif(in_empty_string_${name} STREQUAL "left out")
                    set(mark " (left out where the statement allows the empty string)")
                endif()
                list(APPEND solutions "`${name}`${mark}")
            endforeach()
            if(solutions)
                list(JOIN solutions ", " solutions)
                list(APPEND said "${beside_case_${label}}: ${solutions}")
            endif()
        endforeach()
        list(JOIN said "; " said)
        string(APPEND case_rows "| ${number} | ${shown} | `${case_${number}_answer}` | "
               "${case_${number}_description}${statements} | ${said} |\n")
    endforeach()

    string(CONCAT solution_rows "| solution | its mistake | caught by | besides | in the package |\n"
                      "| --- | --- | --- | --- | --- |\n")
    set(outside_an_array "")
    foreach(name IN LISTS names)
        set(caught "none")
        set(besides "")
        foreach(label IN ITEMS caught silent exercised slow deep)
            if(NOT solution_${name}_${label})
                continue()
            endif()
            case_runs("${solution_${name}_${label}}" runs)
            if(label STREQUAL "caught")
                set(caught "${runs}")
            else()
                list(APPEND besides "${in_row_${label}} ${runs}")
            endif()
        endforeach()
        list(JOIN besides "; " besides)
        set(packaged "${in_default_${name}}")
        if(NOT in_empty_string_${name} STREQUAL in_default_${name})
            string(APPEND packaged "; ${in_empty_string_${name}} where the statement allows the empty string")
        endif()
        string(APPEND solution_rows
               "| `${name}.c` | ${mistake_${name}} | ${caught} | ${besides} | ${packaged} |\n")
        if(solution_${name}_exercised)
            case_runs("${solution_${name}_exercised}" exercised)
            if(caught STREQUAL "none")
                set(judged "a judge's build answers every case right")
            else()
                set(judged "a judge's build fails on ${caught}")
            endif()
            if(in_default_${name} STREQUAL "left out")
                set(left_out "no package holds it")
            else()
                set(left_out "only the package of the statement that allows the empty string leaves it out")
            endif()
            string(APPEND outside_an_array "- `${name}.c`: ${mistake_${name}} The sanitizers report it on "
                   "${exercised}; ${judged}; ${left_out}.\n")
        endif()
    endforeach()
    string(STRIP "${case_rows}" case_rows)
    string(STRIP "${solution_rows}" solution_rows)
    string(STRIP "${outside_an_array}" outside_an_array)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cases.md.in" "${output}" @ONLY)
endfunction()
