# Makes the judge folder: every case of the case list as N.in and N.ans, as
# a judge takes them, each line ended by a line feed. The ten come from
# running PROGRAM in a fresh folder, the others from CASES, the folder that
# write-case-folders.cmake wrote. Run by the build as
#   cmake -DPROGRAM=... -DLIST=case-list.txt -DCASES=... -DFOLDER=... -P assemble-judge.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/manifest.cmake")
read_case_list("${LIST}")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(run "${FOLDER}-run")
file(REMOVE_RECURSE "${run}")
file(MAKE_DIRECTORY "${run}")
execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${run}" COMMAND_ERROR_IS_FATAL ANY)
foreach(number IN LISTS case_numbers)
    case_folder(${number} folder)
    if(folder STREQUAL "")
        set(input "${run}/.${number}.in")
        set(answer "${run}/.${number}.out")
    else()
        set(input "${CASES}/${folder}/${number}.in")
        set(answer "${CASES}/${folder}/${number}.ans")
    endif()
    foreach(file IN ITEMS "${input};in" "${answer};ans")
        list(GET file 0 source)
        list(GET file 1 extension)
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "case ${number}: no ${source}")
        endif()
        # A judge's files end their lines with a line feed, whichever
        # platform made them: the Windows program writes a carriage return
        # before each.
        file(READ "${source}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        file(WRITE "${FOLDER}/${number}.${extension}" "${text}")
    endforeach()
endforeach()
file(REMOVE_RECURSE "${run}")
