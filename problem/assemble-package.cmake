# Writes the problem package afresh: the folder PACKAGE, in the problem
# package format's legacy version, and PACKAGE.zip, with the package's files
# at its top, in name order, each rw-r--r-- and dated TIME (seconds since
# 1970), so that one source makes the same bytes. Run by the build as
#   cmake -DPACKAGE=... -DJUDGE=... -DCASES=... -DSOLUTIONS=... -DHEADERS=...
#         -DCONFIGURED=... -DSUBMISSIONS=... -DPDF=... -DEMPTY_STRING=ON|OFF
#         -DLONGEST=... -DTIME=... -P assemble-package.cmake
# JUDGE is the judge folder, CASES the cases' sources with their manifest
# and .desc files, SOLUTIONS the C solutions, HEADERS what their headers say
# (solution-headers.txt in the build folder), and CONFIGURED the folder that
# holds the package's problem.yaml, .timelimit, problem.en.tex and
# validate.cpp as the build wrote them. SUBMISSIONS holds the submissions in
# other languages, in their verdicts' folders, and PDF is the statement as
# PDF, or empty where the build makes none.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PACKAGE}")
file(REMOVE "${PACKAGE}.zip")
# The folders of the submissions come with their files: a verdict that no
# submission gets has no folder, as the zip, which holds files only, has none.
foreach(folder IN ITEMS problem_statement data/sample data/secret input_validators)
    file(MAKE_DIRECTORY "${PACKAGE}/${folder}")
endforeach()
file(COPY_FILE "${CONFIGURED}/problem.yaml" "${PACKAGE}/problem.yaml")
file(COPY_FILE "${CONFIGURED}/.timelimit" "${PACKAGE}/.timelimit")
if(PDF)
    file(COPY_FILE "${PDF}" "${PACKAGE}/problem_statement/problem.pdf")
endif()
file(COPY_FILE "${CONFIGURED}/problem.en.tex" "${PACKAGE}/problem_statement/problem.en.tex")
file(COPY_FILE "${CONFIGURED}/validate.cpp" "${PACKAGE}/input_validators/validate.cpp")

# The data: every case of the manifest that this statement's package holds,
# in its group, with its description where it has one.
include("${CASES}/manifest.cmake")
read_case_manifest()
set(numbers "")
foreach(number IN LISTS case_numbers)
    if(NOT EMPTY_STRING AND NOT case_${number}_statements STREQUAL "both")
        continue()
    endif()
    list(APPEND numbers ${number})
    set(group "${case_${number}_group}")
    foreach(extension IN ITEMS in ans)
        file(COPY_FILE "${JUDGE}/${number}.${extension}"
             "${PACKAGE}/data/${group}/${number}.${extension}")
    endforeach()
    if(NOT case_${number}_source STREQUAL "run")
        file(COPY_FILE "${CASES}/${case_${number}_folder}/${number}.desc"
             "${PACKAGE}/data/${group}/${number}.desc")
    endif()
endforeach()

# The submissions: each C solution in the folder of the verdict that its
# header (HEADERS, as the build read them) gives it on these cases, with
# solution.h written in, since a judge takes one file. A solution whose
# mistake is undefined behaviour can get any verdict, so it stays out.
file(READ "${SOLUTIONS}/solution.h" shared_header)
file(STRINGS "${HEADERS}" header_lines)
file(GLOB sources RELATIVE "${SOLUTIONS}" "${SOLUTIONS}/*.c")
foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    # The cases that each header line names and these data hold.
    foreach(label IN ITEMS "Caught by" "Prints nothing on" "Exercised by" "Too slow on")
        string(MAKE_C_IDENTIFIER "${label}" line)
        set(${line} "")
        foreach(header_line IN LISTS header_lines)
            if(header_line MATCHES "^${name}\t${label}\t(.*)$")
                string(REPLACE " " ";" named "${CMAKE_MATCH_1}")
                foreach(number IN LISTS named)
                    if(number IN_LIST numbers)
                        list(APPEND ${line} ${number})
                    endif()
                endforeach()
            endif()
        endforeach()
    endforeach()
    if(Exercised_by)
        continue()
    elseif(Caught_by)
        set(verdict wrong_answer)
    elseif(Too_slow_on)
        # A slow solution's time grows with the square of the length: 80 s
        # at 1000000 characters and 60 s at 900000, 30 times the time limit
        # or more. Below 900000 characters (20 s at 500000) it comes within
        # ten times the limit, where a faster machine could take it under,
        # so it stays out of the package.
        if(LONGEST LESS 900000)
            continue()
        endif()
        set(verdict time_limit_exceeded)
    else()
        set(verdict accepted)
    endif()
    file(READ "${SOLUTIONS}/${source}" text)
    string(REPLACE "#include \"solution.h\"\n"
           "#define LONGEST_INPUT ${LONGEST}\n${shared_header}" text "${text}")
    # DOMjudge calls an answer of no output at all NO-OUTPUT, and checks each
    # jury submission's verdict against the verdicts its source expects.
    if(verdict STREQUAL "wrong_answer" AND Prints_nothing_on)
        string(PREPEND text "/* @EXPECTED_RESULTS@: WRONG-ANSWER, NO-OUTPUT */\n")
    endif()
    file(WRITE "${PACKAGE}/submissions/${verdict}/${source}" "${text}")
endforeach()
# The submissions in C++, Java and Python, each right or wrong on every
# variant's data, go in as they are.
file(GLOB_RECURSE others RELATIVE "${SUBMISSIONS}" "${SUBMISSIONS}/*")
foreach(other IN LISTS others)
    get_filename_component(folder "${PACKAGE}/submissions/${other}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SUBMISSIONS}/${other}" "${PACKAGE}/submissions/${other}")
endforeach()

# Every file rw-r--r-- and every folder rwxr-xr-x, whatever the umask.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${PACKAGE}" "${PACKAGE}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${PACKAGE}/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
        file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
foreach(file IN LISTS files)
    file(CHMOD "${PACKAGE}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

# The zip holds files only, in name order (GLOB_RECURSE sorts): a folder named
# to the archiver would bring its files in directory order. With
# SOURCE_DATE_EPOCH set, cmake's archiver gives every entry that time, its
# access and change times too, which --mtime would leave as they are on disk.
list(JOIN files "\n" file_list)
file(WRITE "${PACKAGE}.files" "${file_list}\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0 SOURCE_DATE_EPOCH=${TIME}
            "${CMAKE_COMMAND}" -E tar cf "${PACKAGE}.zip" --format=zip
            "--files-from=${PACKAGE}.files"
    WORKING_DIRECTORY "${PACKAGE}"
    COMMAND_ERROR_IS_FATAL ANY
)
file(REMOVE "${PACKAGE}.files")
