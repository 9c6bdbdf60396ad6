# Installs the documents that go with the program, and describes the packages
# that CPack makes from the install: a .deb on Linux, a .zip on Windows.

set(BRACKET_CASES_MAINTAINER "The bracket-cases authors <bracket-cases@example.org>"
    CACHE STRING "Maintainer of the packages, as Name <address>")

if(WIN32)
    install(FILES README.md LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
else()
    # Debian wants the manual page and the changelog compressed, and without a
    # time stamp (gzip -n), so that the package builds the same every time.
    find_program(GZIP_PROGRAM gzip REQUIRED)
    configure_file(packaging/changelog.in packaging/changelog @ONLY)
    set(compressed "")
    foreach(document IN ITEMS "${PROJECT_SOURCE_DIR}/doc/bracket-cases.1"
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
    install(FILES "${PROJECT_BINARY_DIR}/bracket-cases.1.gz"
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
    "platform, writes the same files."
)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the shared libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
