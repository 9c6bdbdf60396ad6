# Writes the problem in the formats of the judges that take no problem
# package: DMOJ, CMS (its italy_yaml and TPS layouts), Polygon, Hydro and
# QDUOJ, each a folder OUTPUT/JUDGE/NAME and its zip beside it, from the
# legacy package PACKAGE, whose cases and statement the build wrote from
# the case list, and from the description's facts. Run by the build as
#   cmake -DPACKAGE=... -DOUTPUT=... -DNAME=... -DTITLE=... -DTIME_LIMIT_MS=...
#         -DMEMORY_LIMIT=... -DSHORT_CASE_MOST=... -DSHORT_TIME_LIMIT_MS=...
#         -DHYDRO_TOTAL_TIME=... -DSTATEMENT=... -DPDF=... -DPOLYGON=...
#         -DTIME=... -P write-renderings.cmake
# MEMORY_LIMIT is in MiB, HYDRO_TOTAL_TIME in seconds; STATEMENT is the
# configured problem.en.tex, PDF its PDF or empty, POLYGON the folder of the
# Polygon checker and testlib.h. Each zip is dated TIME (seconds since 1970).
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/zip-folder.cmake")

# The cases in their numbers' order, each with its group.
file(GLOB inputs RELATIVE "${PACKAGE}/data" "${PACKAGE}/data/*/*.in")
set(numbers "")
foreach(input IN LISTS inputs)
    string(REGEX MATCH "^([a-z]+)/([0-9]+)[.]in$" matched "${input}")
    list(APPEND numbers ${CMAKE_MATCH_2})
    set(group_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
endforeach()
list(SORT numbers COMPARE NATURAL)
list(LENGTH numbers count)
set(samples "")
foreach(number IN LISTS numbers)
    if(group_${number} STREQUAL "sample")
        list(APPEND samples ${number})
    endif()
endforeach()
macro(case_file number extension)
    set(case_file "${PACKAGE}/data/${group_${number}}/${number}.${extension}")
endmacro()
# copy_case(NUMBER INPUT ANSWER): case NUMBER's input and answer, copied to
# the files INPUT and ANSWER.
macro(copy_case number input answer)
    case_file(${number} in)
    file(COPY_FILE "${case_file}" "${input}")
    case_file(${number} ans)
    file(COPY_FILE "${case_file}" "${answer}")
endmacro()
# padded(VALUE WIDTH VARIABLE): VALUE, with zeros before it to WIDTH digits.
function(padded value width variable)
    string(LENGTH "${value}" digits)
    math(EXPR padding "${width} - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    set(${variable} "${zeros}${value}" PARENT_SCOPE)
endfunction()

# The limits in each format's units.
math(EXPR seconds "${TIME_LIMIT_MS} / 1000")
math(EXPR milliseconds "${TIME_LIMIT_MS} % 1000 + 1000")
string(SUBSTRING "${milliseconds}" 1 3 milliseconds)
string(REGEX REPLACE "0+$" "" fraction "${milliseconds}")
if(fraction STREQUAL "")
    set(fraction 0)
endif()
set(time_limit_s "${seconds}.${fraction}")
math(EXPR memory_limit_bytes "${MEMORY_LIMIT} * 1024 * 1024")

# The statement as Markdown, for the judges that show one: the LaTeX's few
# commands written as Markdown, KaTeX's $...$ kept, and the samples below.
# Taken as one string, never as a CMake list, which would split the text
# at its semicolons and join lines between its brackets.
file(READ "${STATEMENT}" markdown)
string(REGEX REPLACE "(^|\n)(%[^\n]*\n)+" "\\1" markdown "${markdown}")
string(REGEX REPLACE "\\\\problemname{[^}]*}" "" markdown "${markdown}")
string(REGEX REPLACE "\\\\section\\*{([^}]*)}" "## \\1" markdown "${markdown}")
string(REGEX REPLACE "\\\\texttt{\\\\([{}])}" "`\\1`" markdown "${markdown}")
string(REGEX REPLACE "\\\\texttt{([^}]*)}" "`\\1`" markdown "${markdown}")
string(REGEX REPLACE "\\\\textsf{([^}]*)}" "**\\1**" markdown "${markdown}")
string(REGEX REPLACE "\\\\emph{([^}]*)}" "*\\1*" markdown "${markdown}")
string(REGEX REPLACE "^\n+" "" markdown "${markdown}")
string(REGEX REPLACE "\n+$" "\n" markdown "${markdown}")
# Hydro's and DMOJ's own marks of a sample: Hydro's ```inputN and
# ```outputN blocks, which it shows as samples; DMOJ shows them as written.
set(sample_index 0)
foreach(number IN LISTS samples)
    math(EXPR sample_index "${sample_index} + 1")
    case_file(${number} in)
    file(READ "${case_file}" sample_input)
    case_file(${number} ans)
    file(READ "${case_file}" sample_answer)
    string(APPEND markdown "\n```input${sample_index}\n${sample_input}```\n\n```output${sample_index}\n${sample_answer}```\n")
endforeach()

# render(JUDGE): a fresh folder OUTPUT/JUDGE/NAME, as `folder`.
macro(render judge)
    set(folder "${OUTPUT}/${judge}/${NAME}")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
endmacro()

# DMOJ: init.yml and the cases beside it. The site, not init.yml, holds the
# limits. The samples score no points; its standard checker compares word
# for word, letter for letter.
render(dmoj)
set(init "checker: standard\ntest_cases:\n")
foreach(number IN LISTS numbers)
    set(points 1)
    if(number IN_LIST samples)
        set(points 0)
    endif()
    string(APPEND init "- {in: ${number}.in, out: ${number}.ans, points: ${points}}\n")
    copy_case(${number} "${folder}/${number}.in" "${folder}/${number}.ans")
endforeach()
file(WRITE "${folder}/init.yml" "${init}")
file(WRITE "${folder}/statement.md" "${markdown}")
zip_folder("${folder}" "${folder}.zip" ${TIME})

# CMS, italy_yaml: task.yaml, the cases as input/inputI.txt and
# output/outputI.txt from I = 0, on standard input and output; the samples
# public. CMS's own comparison, diff, is letter for letter.
render(cms/italy_yaml)
file(MAKE_DIRECTORY "${folder}/input" "${folder}/output" "${folder}/statement")
set(index 0)
set(public "")
foreach(number IN LISTS numbers)
    copy_case(${number} "${folder}/input/input${index}.txt" "${folder}/output/output${index}.txt")
    if(number IN_LIST samples)
        list(APPEND public ${index})
    endif()
    math(EXPR index "${index} + 1")
endforeach()
list(JOIN public "," public)
file(WRITE "${folder}/task.yaml"
     "name: ${NAME}\ntitle: ${TITLE}\ntime_limit: ${time_limit_s}\nmemory_limit: ${MEMORY_LIMIT}\n"
     "n_input: ${count}\npublic_testcases: \"${public}\"\ninfile: \"\"\noutfile: \"\"\n")
if(PDF)
    file(COPY_FILE "${PDF}" "${folder}/statement/statement.pdf")
endif()
zip_folder("${folder}" "${folder}.zip" ${TIME})

# CMS, TPS: problem.json, with the memory limit in bytes; the cases as
# tests/NN.in and tests/NN.out, named so that their names sort as their
# numbers do; the samples a subtask of no score, the rest one of 100.
render(cms/tps_task)
file(MAKE_DIRECTORY "${folder}/tests" "${folder}/subtasks" "${folder}/statements")
string(LENGTH "${count}" width)
set(sample_tests "")
set(secret_tests "")
set(index 0)
foreach(number IN LISTS numbers)
    math(EXPR index "${index} + 1")
    padded(${index} ${width} test)
    copy_case(${number} "${folder}/tests/${test}.in" "${folder}/tests/${test}.out")
    if(number IN_LIST samples)
        list(APPEND sample_tests "\"${test}\"")
    else()
        list(APPEND secret_tests "\"${test}\"")
    endif()
endforeach()
list(JOIN sample_tests ", " sample_tests)
list(JOIN secret_tests ", " secret_tests)
file(WRITE "${folder}/problem.json"
     "{\n  \"code\": \"${NAME}\",\n  \"name\": \"${TITLE}\",\n  \"time_limit\": ${time_limit_s},\n"
     "  \"memory_limit\": ${memory_limit_bytes},\n  \"task_type\": \"Batch\",\n"
     "  \"task_type_params\": \"{\\\"task_type_parameters_Batch_compilation\\\": \\\"alone\\\"}\"\n}\n")
file(WRITE "${folder}/subtasks/00-samples.json" "{\"score\": 0, \"testcases\": [${sample_tests}]}\n")
file(WRITE "${folder}/subtasks/01-secret.json" "{\"score\": 100, \"testcases\": [${secret_tests}]}\n")
if(PDF)
    file(COPY_FILE "${PDF}" "${folder}/statements/en_US.pdf")
endif()
zip_folder("${folder}" "${folder}.zip" ${TIME})

# Polygon: problem.xml, the cases as tests/NN and tests/NN.a from 01, the
# samples marked, and a checker of the package's own on testlib, since
# some converters take Polygon's standard word checker for a comparison
# without regard to case.
render(polygon)
file(MAKE_DIRECTORY "${folder}/tests" "${folder}/files" "${folder}/statements/.pdf/english")
if(count GREATER 99)
    message(FATAL_ERROR "${NAME}: ${count} cases, more than tests/%02d numbers")
endif()
set(tests "")
set(index 0)
foreach(number IN LISTS numbers)
    math(EXPR index "${index} + 1")
    padded(${index} 2 test)
    copy_case(${number} "${folder}/tests/${test}" "${folder}/tests/${test}.a")
    if(number IN_LIST samples)
        string(APPEND tests "          <test method=\"manual\" sample=\"true\"/>\n")
    else()
        string(APPEND tests "          <test method=\"manual\"/>\n")
    endif()
endforeach()
file(COPY_FILE "${POLYGON}/check.cpp" "${folder}/files/check.cpp")
file(COPY_FILE "${POLYGON}/testlib.h" "${folder}/files/testlib.h")
set(pdf_statement "")
if(PDF)
    file(COPY_FILE "${PDF}" "${folder}/statements/.pdf/english/problem.pdf")
    set(pdf_statement "    <statement language=\"english\" path=\"statements/.pdf/english/problem.pdf\" type=\"application/pdf\"/>\n")
endif()
file(WRITE "${folder}/problem.xml"
     "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
     "<problem revision=\"1\" short-name=\"${NAME}\">\n"
     "  <names>\n    <name language=\"english\" value=\"${TITLE}\"/>\n  </names>\n"
     "  <statements>\n${pdf_statement}  </statements>\n"
     "  <judging input-file=\"\" output-file=\"\">\n"
     "    <testset name=\"tests\">\n"
     "      <time-limit>${TIME_LIMIT_MS}</time-limit>\n"
     "      <memory-limit>${memory_limit_bytes}</memory-limit>\n"
     "      <test-count>${count}</test-count>\n"
     "      <input-path-pattern>tests/%02d</input-path-pattern>\n"
     "      <answer-path-pattern>tests/%02d.a</answer-path-pattern>\n"
     "      <tests>\n${tests}      </tests>\n"
     "    </testset>\n  </judging>\n"
     "  <files>\n    <resources>\n      <file path=\"files/testlib.h\" type=\"h.g++\"/>\n"
     "    </resources>\n  </files>\n"
     "  <assets>\n    <checker type=\"testlib\">\n"
     "      <source path=\"files/check.cpp\" type=\"cpp.g++17\"/>\n"
     "    </checker>\n  </assets>\n"
     "</problem>\n")
zip_folder("${folder}" "${folder}.zip" ${TIME})

# Hydro: problem.yaml, the statement, and testdata/ with config.yaml beside
# the cases. Hydro's judge refuses a problem whose cases' limits add up to
# more than HYDRO_TOTAL_TIME seconds: then each case of at most
# SHORT_CASE_MOST characters gets SHORT_TIME_LIMIT_MS. Its default check is
# letter for letter.
render(hydro)
file(MAKE_DIRECTORY "${folder}/testdata")
math(EXPR total_most "${HYDRO_TOTAL_TIME} * 1000")
math(EXPR total "${count} * ${TIME_LIMIT_MS}")
set(short_limit ${TIME_LIMIT_MS})
if(total GREATER total_most AND SHORT_TIME_LIMIT_MS LESS TIME_LIMIT_MS)
    set(short_limit ${SHORT_TIME_LIMIT_MS})
endif()
math(EXPR short_size "${SHORT_CASE_MOST} + 1")
set(total 0)
set(sample_cases "")
set(secret_cases "")
foreach(number IN LISTS numbers)
    case_file(${number} in)
    # Its characters, and the line feed.
    file(SIZE "${case_file}" size)
    set(limit ${TIME_LIMIT_MS})
    if(size LESS_EQUAL short_size)
        set(limit ${short_limit})
    endif()
    math(EXPR total "${total} + ${limit}")
    set(entry "      - {input: ${number}.in, output: ${number}.ans, time: ${limit}ms}\n")
    if(number IN_LIST samples)
        string(APPEND sample_cases "${entry}")
    else()
        string(APPEND secret_cases "${entry}")
    endif()
    copy_case(${number} "${folder}/testdata/${number}.in" "${folder}/testdata/${number}.ans")
endforeach()
if(total GREATER total_most)
    message(FATAL_ERROR "${NAME}: the Hydro cases' limits add up to ${total} ms, more than Hydro's "
                        "${HYDRO_TOTAL_TIME} s, even with ${SHORT_TIME_LIMIT_MS} ms on the short ones")
endif()
file(WRITE "${folder}/testdata/config.yaml"
     "type: default\ntime: ${TIME_LIMIT_MS}ms\nmemory: ${MEMORY_LIMIT}m\nchecker_type: default\n"
     "subtasks:\n  - score: 0\n    cases:\n${sample_cases}  - score: 100\n    cases:\n${secret_cases}")
file(WRITE "${folder}/problem.yaml" "title: ${TITLE}\ntag: []\n")
file(WRITE "${folder}/problem_en.md" "${markdown}")
zip_folder("${folder}" "${folder}.zip" ${TIME} WITH_FOLDER)

# QDUOJ: the test-case zip, N.in and N.out at its top; QDUOJ takes cases
# 1, 2, ... while both files of the next number are there. Its own check is
# letter for letter.
render(qduoj)
foreach(number IN LISTS numbers)
    copy_case(${number} "${folder}/${number}.in" "${folder}/${number}.out")
endforeach()
zip_folder("${folder}" "${folder}.zip" ${TIME})
