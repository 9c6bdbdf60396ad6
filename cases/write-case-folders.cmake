# Writes the cases beyond the ten into the folders that are installed with
# the program, from the case list: FOLDER/extra-cases (the strings of both
# statements), FOLDER/empty-case (those of the statement with the empty
# string alone) and FOLDER/largest-cases (the two at the statement's
# longest length, LENGTH), each case as N.in, N.ans and N.desc, each line
# ended by a line feed. Run by the build as
#   cmake -DLIST=case-list.txt -DLENGTH=... -DFOLDER=... -DLARGEST_CASES=... -P write-case-folders.cmake
# where LARGEST_CASES is the largest-cases.cmake that the build wrote.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")
read_case_list("${LIST}")
foreach(folder IN ITEMS extra-cases empty-case largest-cases)
    file(REMOVE_RECURSE "${FOLDER}/${folder}")
    file(MAKE_DIRECTORY "${FOLDER}/${folder}")
endforeach()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DLENGTH=${LENGTH} "-DFOLDER=${FOLDER}/largest-cases"
            -P "${LARGEST_CASES}"
    COMMAND_ERROR_IS_FATAL ANY
)
foreach(number IN LISTS case_numbers)
    case_folder(${number} folder)
    if(folder STREQUAL "")
        continue()
    endif()
    set(path "${FOLDER}/${folder}/${number}")
    if(case_${number}_source STREQUAL "text")
        file(WRITE "${path}.in" "${case_${number}_input}\n")
    endif()
    file(WRITE "${path}.ans" "${case_${number}_answer}\n")
    file(WRITE "${path}.desc" "${case_${number}_description}\n")
endforeach()
