# Writes a problem package afresh, in the problem package format's version
# FORMAT, legacy or 2025-09: the folder PACKAGE and PACKAGE.zip, with the
# package's files at its top, in name order, each rw-r--r-- and dated TIME
# (seconds since 1970), so that one source makes the same bytes. Run by the
# build as
#   cmake -DFORMAT=legacy|2025-09 -DPACKAGE=... -DLIST=... -DJUDGE=...
#         -DSOLUTIONS=... -DHEADERS=... -DCONFIGURED=... -DSUBMISSIONS=...
#         -DPDF=... -DEMPTY_STRING=ON|OFF -DLONGEST=... -DSLOW_FROM=...
#         -DTIME=... -DINVALID=... -P assemble-package.cmake
# LIST is the case list, JUDGE the judge folder, SOLUTIONS the C solutions,
# HEADERS what their headers say (solution-headers.txt in the build
# folder), and CONFIGURED the folder that holds the files the build wrote
# for the package: FORMAT.yaml (its problem.yaml), problem.en.tex,
# validate.cpp and, for legacy, .timelimit. SUBMISSIONS holds the
# submissions in other languages, in their verdicts' folders, and PDF is the
# statement as PDF for legacy, or empty. INVALID holds the inputs that the
# validator must refuse, each NAME.in and NAME.yaml, which 2025-09 takes as
# its data/invalid_input/ and legacy has no place for.
#
# The two versions differ in where the statement stands, how each case's
# description is given (N.desc; N.yaml), and where the answers' check is
# made case-sensitive (problem.yaml's validator_flags; each data group's
# test_group.yaml).
cmake_minimum_required(VERSION 3.25)
if(FORMAT STREQUAL "legacy")
    set(statement_folder problem_statement)
elseif(FORMAT STREQUAL "2025-09")
    set(statement_folder statement)
else()
    message(FATAL_ERROR "FORMAT is legacy or 2025-09, not '${FORMAT}'")
endif()
file(REMOVE_RECURSE "${PACKAGE}")
file(REMOVE "${PACKAGE}.zip")
# The folders of the submissions come with their files: a verdict that no
# submission gets has no folder, as the zip, which holds files only, has none.
foreach(folder IN ITEMS ${statement_folder} data/sample data/secret input_validators)
    file(MAKE_DIRECTORY "${PACKAGE}/${folder}")
endforeach()
file(COPY_FILE "${CONFIGURED}/${FORMAT}.yaml" "${PACKAGE}/problem.yaml")
file(COPY_FILE "${CONFIGURED}/problem.en.tex" "${PACKAGE}/${statement_folder}/problem.en.tex")
file(COPY_FILE "${CONFIGURED}/validate.cpp" "${PACKAGE}/input_validators/validate.cpp")
if(FORMAT STREQUAL "legacy")
    file(COPY_FILE "${CONFIGURED}/.timelimit" "${PACKAGE}/.timelimit")
    if(PDF)
        file(COPY_FILE "${PDF}" "${PACKAGE}/${statement_folder}/problem.pdf")
    endif()
else()
    foreach(group IN ITEMS sample secret)
        file(WRITE "${PACKAGE}/data/${group}/test_group.yaml" "output_validator_args: [case_sensitive]\n")
    endforeach()
endif()

# The data: every case of the list that this statement's package holds, in
# its group.
include("${CMAKE_CURRENT_LIST_DIR}/../cases/manifest.cmake")
read_case_list("${LIST}")
set(numbers "")
foreach(number IN LISTS case_numbers)
    if(NOT EMPTY_STRING AND NOT case_${number}_statements STREQUAL "both")
        continue()
    endif()
    list(APPEND numbers ${number})
    set(case "${PACKAGE}/data/${case_${number}_group}/${number}")
    foreach(extension IN ITEMS in ans)
        file(COPY_FILE "${JUDGE}/${number}.${extension}" "${case}.${extension}")
    endforeach()
endforeach()

if(FORMAT STREQUAL "2025-09")
    file(COPY "${INVALID}/" DESTINATION "${PACKAGE}/data/invalid_input")
endif()

# The submissions: each C solution in the folder of the verdict that its
# header (HEADERS, as the build read them) gives it on these cases, with
# solution.h written in, since a judge takes one file.
include("${CMAKE_CURRENT_LIST_DIR}/solutions/headers.cmake")
file(READ "${SOLUTIONS}/solution.h" shared_header)
read_solution_headers("${HEADERS}")
file(GLOB sources RELATIVE "${SOLUTIONS}" "${SOLUTIONS}/*.c")
foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    submissions_folder("${numbers}" "${solution_${name}_caught}" "${solution_${name}_exercised}"
                       "${solution_${name}_slow}" verdict)
    # A slow solution's time grows with the square of the length: below
    # SLOW_FROM it comes too close to the time limit, and stays out.
    if(verdict STREQUAL "" OR (verdict STREQUAL "time_limit_exceeded" AND LONGEST LESS SLOW_FROM))
        continue()
    endif()
    file(READ "${SOLUTIONS}/${source}" text)
    string(REPLACE "#include \"solution.h\"\n"
           "#define LONGEST_INPUT ${LONGEST}\n${shared_header}" text "${text}")
    # DOMjudge calls an answer of no output at all NO-OUTPUT, and checks each
    # jury submission's verdict against the verdicts its source expects,
    # read from the tag to the end of its line. DOMjudge takes the legacy
    # package; BAPCtools calls no output a wrong answer, and warns that it
    # ignores the tag.
    any_case_held("${numbers}" "${solution_${name}_silent}" silent_here)
    if(FORMAT STREQUAL "legacy" AND verdict STREQUAL "wrong_answer" AND silent_here)
        string(PREPEND text "// @EXPECTED_RESULTS@: WRONG-ANSWER, NO-OUTPUT\n")
    endif()
    file(WRITE "${PACKAGE}/submissions/${verdict}/${source}" "${text}")
endforeach()
# Each case's description, which names no solution.
foreach(number IN LISTS numbers)
    set(description "${case_${number}_description}")
    if(description STREQUAL "")
        continue()
    endif()
    set(case "${PACKAGE}/data/${case_${number}_group}/${number}")
    if(FORMAT STREQUAL "legacy")
        file(WRITE "${case}.desc" "${description}\n")
    else()
        # A YAML string in double quotes, which takes every character but
        # the two it escapes.
        string(REPLACE "\\" "\\\\" description "${description}")
        string(REPLACE "\"" "\\\"" description "${description}")
        file(WRITE "${case}.yaml" "description: \"${description}\"\n")
    endif()
endforeach()

# The submissions in other languages, each right or wrong on every
# variant's data, go in as they are; the slow ones, as the slow C solution,
# only from SLOW_FROM on. Those in accepted_or_tle may get either verdict,
# as the judge's machine has it: DOMjudge reads that from the tag, in a
# comment of the source's language, and BAPCtools from submissions.yaml.
# The format's verifier, and Kattis, know no such folder, and leave it out.
file(GLOB_RECURSE others RELATIVE "${SUBMISSIONS}" "${SUBMISSIONS}/*")
set(either_verdict OFF)
foreach(other IN LISTS others)
    if(other MATCHES "^time_limit_exceeded/" AND LONGEST LESS SLOW_FROM)
        continue()
    endif()
    get_filename_component(folder "${PACKAGE}/submissions/${other}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SUBMISSIONS}/${other}" "${PACKAGE}/submissions/${other}")
    if(other MATCHES "^accepted_or_tle/")
        set(either_verdict ON)
        if(FORMAT STREQUAL "legacy")
            set(comment "//")
            if(other MATCHES "[.]py$")
                set(comment "#")
            endif()
            file(READ "${SUBMISSIONS}/${other}" text)
            file(WRITE "${PACKAGE}/submissions/${other}"
                 "${comment} @EXPECTED_RESULTS@: CORRECT, TIMELIMIT\n${text}")
        endif()
    endif()
endforeach()
if(either_verdict AND FORMAT STREQUAL "2025-09")
    file(WRITE "${PACKAGE}/submissions/submissions.yaml"
         "# Accepted on one judge's machine, too slow on another's.\n"
         "accepted_or_tle:\n  permitted: [AC, TLE]\n")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/zip-folder.cmake")
zip_folder("${PACKAGE}" "${PACKAGE}.zip" ${TIME})
