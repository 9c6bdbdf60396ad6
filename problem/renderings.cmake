# The problem for the judges that take no problem package, written from the
# legacy package and the description by write-renderings.cmake: DMOJ, CMS
# (italy_yaml and TPS), Polygon, Hydro and QDUOJ, each a folder JUDGE/NAME
# in the build folder and its zip, which the .deb and the Windows zip carry
# in JUDGE/ beside the packages; the target problem-package makes them. Included by problem/CMakeLists.txt, with
# problem_name, configured and statement_pdf set; sets rendering_zips, in
# the build folder of the packages: this one, or where a cross build makes
# them, the native one.
set(BRACKET_CASES_RENDERINGS dmoj cms/italy_yaml cms/tps_task polygon hydro qduoj)
set(BRACKET_CASES_RENDERINGS ${BRACKET_CASES_RENDERINGS} PARENT_SCOPE)
set(renderings_folder "${PROJECT_BINARY_DIR}")
if(CMAKE_CROSSCOMPILING)
    set(renderings_folder "${CMAKE_CURRENT_BINARY_DIR}/native")
endif()
set(rendering_zips "")
foreach(judge IN LISTS BRACKET_CASES_RENDERINGS)
    list(APPEND rendering_zips "${renderings_folder}/${judge}/${problem_name}.zip")
endforeach()
if(NOT CMAKE_CROSSCOMPILING)
    set(legacy_package "${PROJECT_BINARY_DIR}/${problem_name}")
    add_custom_command(
        OUTPUT ${rendering_zips}
        COMMAND "${CMAKE_COMMAND}" "-DPACKAGE=${legacy_package}" "-DOUTPUT=${PROJECT_BINARY_DIR}"
                "-DNAME=${problem_name}" "-DTITLE=${BRACKET_CASES_PROBLEM_TITLE}"
                -DTIME_LIMIT_MS=${BRACKET_CASES_TIME_LIMIT_MS} -DMEMORY_LIMIT=${BRACKET_CASES_MEMORY_LIMIT}
                -DSHORT_CASE_MOST=${BRACKET_CASES_SHORT_CASE_MOST}
                -DSHORT_TIME_LIMIT_MS=${BRACKET_CASES_SHORT_TIME_LIMIT_MS}
                -DHYDRO_TOTAL_TIME=${BRACKET_CASES_HYDRO_TOTAL_TIME}
                "-DSTATEMENT=${configured}/problem.en.tex" "-DPDF=${statement_pdf}"
                "-DPOLYGON=${CMAKE_CURRENT_SOURCE_DIR}/polygon" -DTIME=${source_time}
                -P "${CMAKE_CURRENT_SOURCE_DIR}/write-renderings.cmake"
        DEPENDS write-renderings.cmake zip-folder.cmake polygon/check.cpp polygon/testlib.h
                "${legacy_package}.zip" "${configured}/problem.en.tex" ${statement_pdf}
        COMMENT "Writing ${problem_name} for DMOJ, CMS, Polygon, Hydro and QDUOJ"
        VERBATIM
    )
    if(BUILD_TESTING)
        # The Polygon checker, built as the judges build it, for its tests;
        # testlib.h is as its authors wrote it, warnings and all.
        add_executable(polygon-checker polygon/check.cpp)
        target_include_directories(polygon-checker SYSTEM PRIVATE polygon)
        target_compile_features(polygon-checker PRIVATE cxx_std_17)
        # The analysers look at the checker alone.
        if(CMAKE_CXX_CPPCHECK)
            set_property(TARGET polygon-checker PROPERTY CXX_CPPCHECK ${CMAKE_CXX_CPPCHECK}
                         "--suppress=*:*/polygon/testlib.h")
        endif()
    endif()
endif()
