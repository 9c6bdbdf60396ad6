# Makes the judge folder: every case as N.in and N.ans, as a judge takes
# them, each line ended by a line feed. The ten come from running PROGRAM in
# a fresh folder, the hand-written ones from the folders in CASES, and the
# largest ones from largest-cases.cmake at LENGTH characters. Run by the build as
# cmake -DPROGRAM=... -DCASES=... -DLENGTH=... -DFOLDER=... -P assemble-judge.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(run "${FOLDER}-run")
file(REMOVE_RECURSE "${run}")
file(MAKE_DIRECTORY "${run}")
execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${run}" COMMAND_ERROR_IS_FATAL ANY)
# A judge's files end their lines with a line feed, whichever platform made
# them: the Windows program writes a carriage return before each.
foreach(number RANGE 1 10)
    foreach(kind IN ITEMS "in;in" "out;ans")
        list(GET kind 0 written)
        list(GET kind 1 judged)
        file(READ "${run}/.${number}.${written}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        file(WRITE "${FOLDER}/${number}.${judged}" "${text}")
    endforeach()
endforeach()
file(REMOVE_RECURSE "${run}")

file(GLOB hand_written LIST_DIRECTORIES false
     "${CASES}/extra-cases/*.in" "${CASES}/extra-cases/*.ans"
     "${CASES}/empty-case/*.in" "${CASES}/empty-case/*.ans" "${CASES}/largest-cases/*.ans")
file(COPY ${hand_written} DESTINATION "${FOLDER}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DLENGTH=${LENGTH} "-DFOLDER=${FOLDER}"
            -P "${CASES}/largest-cases.cmake"
    COMMAND_ERROR_IS_FATAL ANY
)
