# Makes the judge folder: every case of the manifest as N.in and N.ans, as a
# judge takes them, each line ended by a line feed. The ten come from running
# PROGRAM in a fresh folder, the hand-written ones from their folders in
# CASES, and the largest ones from largest-cases.cmake at LENGTH characters.
# Run by the build as
# cmake -DPROGRAM=... -DCASES=... -DLENGTH=... -DFOLDER=... -P assemble-judge.cmake
cmake_minimum_required(VERSION 3.25)
include("${CASES}/manifest.cmake")
read_case_manifest()
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(run "${FOLDER}-run")
file(REMOVE_RECURSE "${run}")
file(MAKE_DIRECTORY "${run}")
execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${run}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DLENGTH=${LENGTH} "-DFOLDER=${run}"
            -P "${CASES}/largest-cases.cmake"
    COMMAND_ERROR_IS_FATAL ANY
)
foreach(number IN LISTS case_numbers)
    set(folder "${CASES}/${case_${number}_folder}")
    if(case_${number}_source STREQUAL "run")
        set(input "${run}/.${number}.in")
        set(answer "${run}/.${number}.out")
    elseif(case_${number}_source STREQUAL "script")
        set(input "${run}/${number}.in")
        set(answer "${folder}/${number}.ans")
    else()
        set(input "${folder}/${number}.in")
        set(answer "${folder}/${number}.ans")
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
