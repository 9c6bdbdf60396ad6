# The parts of the build that only the project's own developers use: the
# tests, the documents' commands as tests (the guide preset) and the
# benchmarks. The product's targets are all in the top CMakeLists.txt.

# The tests need GoogleTest. Where nobody asked for them, a build without
# GoogleTest leaves them out; one that asks (BUILD_TESTING=ON, as the test
# presets do) stops where it is missing.
if(NOT DEFINED BUILD_TESTING AND NOT BRACKET_CASES_GTEST_SOURCE_DIR)
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        message(STATUS "GoogleTest not found: the tests are left out")
        set(BUILD_TESTING OFF)
    endif()
endif()
include(CTest)
# Every test carries its time limit where it is declared, so that any ctest
# run has it: 60 s, and 120 s where an emulator starts each program.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(bracket_cases_test_timeout 120)
else()
    set(bracket_cases_test_timeout 60)
endif()
if(BUILD_TESTING)
    add_subdirectory(tests)
endif()

# The documents' commands, as tests of their own, for the guide preset.
option(BRACKET_CASES_GUIDE_TESTS
       "Run the documents' commands as tests: as root, with the .deb and the Windows zip made" OFF)
if(BRACKET_CASES_GUIDE_TESTS)
    enable_testing()
    add_subdirectory(tests/guide)
endif()

option(BRACKET_CASES_BUILD_BENCHMARKS "Build the benchmarks when Google Benchmark is found" OFF)
if(BRACKET_CASES_BUILD_BENCHMARKS)
    # The benchmarks' brief run is a test, also in a build without the tests.
    enable_testing()
    add_subdirectory(bench)
endif()
