# Installs the documents that go with the program, and describes the packages
# that CPack makes from the install: a .deb on Linux, a .zip on Windows.

set(BRACKET_CASES_MAINTAINER "The bracket-cases authors <bracket-cases@example.org>"
    CACHE STRING "Maintainer of the packages, as Name <address>")

# The packages carry time stamps: the entry times of the .deb's and the .zip's
# archives, and the link time in the Windows program's header. Each is the
# source's own time, so that one source makes the same bytes wherever and
# whenever it is built: SOURCE_DATE_EPOCH where the environment sets it, else
# the time of the last commit of a git checkout, else the release time, for a
# source without its history, such as a tarball.
set(source_time ${BRACKET_CASES_RELEASE_TIME})
find_package(Git QUIET)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(source_time "$ENV{SOURCE_DATE_EPOCH}")
elseif(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
    # The checkout may belong to another user; reading its last commit time
    # trusts it no further than building it does.
    execute_process(
        COMMAND "${GIT_EXECUTABLE}" -c "safe.directory=${PROJECT_SOURCE_DIR}" log -1 --format=%ct
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE commit_time
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
    )
    if(commit_time MATCHES "^[0-9]+$")
        set(source_time ${commit_time})
    endif()
endif()
message(STATUS "Time stamp of the packages: ${source_time}")

# The release's date, for the changelog and the manual page. string(TIMESTAMP)
# formats SOURCE_DATE_EPOCH where it is set, so it is set to the release time
# for the moment.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(saved_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${BRACKET_CASES_RELEASE_TIME})
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP release_date "%Y-%m-%d" UTC)
if(DEFINED saved_source_date_epoch)
    set(ENV{SOURCE_DATE_EPOCH} "${saved_source_date_epoch}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
message(STATUS "Release ${PROJECT_VERSION} of ${release_date}")
# cpack reads this before it writes a package.
configure_file(packaging/source-time.cmake.in packaging/source-time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/packaging/source-time.cmake")
# An install makes its folders through the builder's umask, which CMake
# applies even over CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS; cpack runs
# this on what it is about to pack.
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/folder-permissions.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/reproducible-package.cmake")
if(MINGW)
    # GNU ld stamps a PE header with SOURCE_DATE_EPOCH in place of the time.
    set_property(TARGET bracket-cases PROPERTY CXX_LINKER_LAUNCHER
        "${CMAKE_COMMAND}" -E env "SOURCE_DATE_EPOCH=${source_time}")
endif()

# The README and the pages of doc/, which keep the layout of the source, so
# that their links work where they are installed.
install(FILES README.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES doc/cases.md doc/judges.md doc/recipes.md doc/windows.md DESTINATION "${CMAKE_INSTALL_DOCDIR}/doc")
if(WIN32)
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
else()
    # Debian wants the manual page and the changelog compressed, and without a
    # time stamp (gzip -n), so that the package builds the same every time.
    find_program(GZIP_PROGRAM gzip REQUIRED)
    configure_file(packaging/changelog.in packaging/changelog @ONLY)
    # The manual page lists the cases beyond the ten, each with its .desc,
    # and where each folder of them is installed, from the manifest.
    set(bold "\\fB")
    set(italic "\\fI")
    set(roman "\\fR")
    # TEXT with its `code` in bold, in VARIABLE.
    function(in_bold text variable)
        string(REGEX REPLACE "`([^`]*)`" "<bold>\\1<roman>" text "${text}")
        string(REPLACE "<bold>" "${bold}" text "${text}")
        string(REPLACE "<roman>" "${roman}" text "${text}")
        set(${variable} "${text}" PARENT_SCOPE)
    endfunction()
    set(case_notes "")
    set(extra-cases_numbers "")
    set(empty-case_numbers "")
    set(largest-cases_numbers "")
    foreach(number IN LISTS case_numbers)
        case_folder(${number} folder)
        if(folder STREQUAL "")
            continue()
        endif()
        list(APPEND ${folder}_numbers ${number})
        if(case_${number}_source STREQUAL "largest")
            set(input "${italic}(${BRACKET_CASES_LONGEST} characters)${roman}")
        elseif(case_${number}_input STREQUAL "")
            set(input "${italic}(empty)${roman}")
        else()
            # A long one by its ends, as the cases page shows it: a line
            # that groff can't break would warn.
            shown_input(${number} input)
            string(REPLACE "…" "..." input "${input}")
            in_bold("${input}" input)
        endif()
        in_bold("${case_${number}_description}" description)
        string(APPEND case_notes ".TP\nCase ${number}, ${input}:\n${description}\n")
    endforeach()
    set(case_files "")
    set(extra-cases_holds "the hand-written cases")
    set(empty-case_holds "the empty string, for a statement that allows an empty line")
    set(largest-cases_holds "the cases of ${BRACKET_CASES_LONGEST} characters, the statement's longest")
    foreach(folder IN ITEMS extra-cases empty-case largest-cases)
        case_runs("${${folder}_numbers}" numbers)
        list(LENGTH ${folder}_numbers count)
        if(count EQUAL 1)
            set(numbers "Case ${numbers}")
        else()
            set(numbers "Cases ${numbers}")
        endif()
        string(APPEND case_files ".TP\n.I /usr/share/doc/bracket\\-cases/${folder}\n"
               "${numbers}, ${${folder}_holds}, as N.in, N.ans and N.desc.\n")
    endforeach()
    # The numbers of the largest cases, as prose: "32 and 33".
    case_runs("${largest-cases_numbers}" largest_cases)
    configure_file(doc/bracket-cases.1.in packaging/bracket-cases.1 @ONLY)
    configure_file(doc/check-cases.1.in packaging/check-cases.1 @ONLY)
    set(compressed "")
    foreach(document IN ITEMS "${PROJECT_BINARY_DIR}/packaging/bracket-cases.1"
                              "${PROJECT_BINARY_DIR}/packaging/check-cases.1"
                              "${PROJECT_BINARY_DIR}/packaging/changelog")
        get_filename_component(name "${document}" NAME)
        add_custom_command(
            OUTPUT "${name}.gz"
            COMMAND "${CMAKE_COMMAND}" -E copy "${document}" "${name}"
            COMMAND "${GZIP_PROGRAM}" -9nf "${name}"
            DEPENDS "${document}"
            VERBATIM
        )
        list(APPEND compressed "${name}.gz")
    endforeach()
    add_custom_target(compressed-documents ALL DEPENDS ${compressed})
    install(FILES "${PROJECT_BINARY_DIR}/bracket-cases.1.gz" "${PROJECT_BINARY_DIR}/check-cases.1.gz"
            DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright)
endif()

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "The bracket-cases authors")
set(CPACK_PACKAGE_CONTACT "${BRACKET_CASES_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# No line may begin with a full stop: Debian reads that as a control line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "One run writes ten test cases for a bracket-matching problem (is a string"
    "of ( ) [ ] { } correctly nested?) into the current directory: the input"
    "files .1.in to .10.in, each ten random brackets, and the answer files"
    "from .1.out to .10.out, each O (valid) or X (invalid), five of each."
    "The cases come from a fixed random sequence, so every run, on every"
    "platform, writes the same files. With it come hand-written cases that"
    "catch the mistakes solutions make, the problem packaged for DOMjudge,"
    "Kattis and BAPCtools, and check-cases, which checks a solution against"
    "the cases as a judge would."
)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the shared libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# check-cases unpacks a problem package's zip with bsdtar or unzip.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libarchive-tools | unzip")
# Maintainer scripts rwxr-xr-x and other control files rw-r--r--, whatever
# the umask: the package's rebuild keeps them as cpack made them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
