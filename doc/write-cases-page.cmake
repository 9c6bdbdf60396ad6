# Writes doc/cases.md, beside this script, afresh from the case list and the
# C solutions' headers as they stand now, for the targets documents and
# generated: generated rewrites the headers in the same build, after the
# configure step read them. Run by the build as
#   cmake -DLIST=case-list.txt -DLONGEST_DEFAULT=N -DFOLDER=... -P write-cases-page.cmake
# FOLDER takes what write_solution_headers() writes on the way.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cases/manifest.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../problem/solutions/headers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/documents.cmake")
read_case_list("${LIST}")
set(BRACKET_CASES_LONGEST_DEFAULT ${LONGEST_DEFAULT})
write_solution_headers("${FOLDER}/solution-headers.txt" "${FOLDER}/solution-prose.txt")
write_cases_page("${CMAKE_CURRENT_LIST_DIR}/cases.md" "${FOLDER}/solution-headers.txt"
                 "${FOLDER}/solution-prose.txt")
