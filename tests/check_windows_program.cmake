# Checks that PROGRAM is a 64-bit Windows console program that needs no
# MinGW runtime DLL beside it. Run with cmake -DPROGRAM=... -DOBJDUMP=... -P.
execute_process(
    COMMAND "${OBJDUMP}" -p "${PROGRAM}"
    OUTPUT_VARIABLE headers
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${PROGRAM}")
endif()

if(NOT headers MATCHES "Magic[ \t]+020b")
    message(FATAL_ERROR "${PROGRAM} is not a PE32+ (64-bit) program")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+00000003")
    message(FATAL_ERROR "${PROGRAM} is not a console program")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
    # MinGW's own runtime DLLs (libstdc++, libgcc, libwinpthread) all start with lib.
    if(import MATCHES "DLL Name: lib")
        message(FATAL_ERROR "${PROGRAM} needs a MinGW runtime DLL: ${import}")
    endif()
endforeach()
message(STATUS "${PROGRAM} imports only: ${imports}")
