# Run by cpack on each package it has just made, before it copies the package
# out: writes the package again so that its bytes depend on the source alone,
# not on the builder's umask, file system, directory order or time zone.
# CPack takes the .deb's ar member modes from the umask, counts the folders'
# sizes on disk into Installed-Size, and puts the .zip's entries in directory
# order with their DOS times in local time.

# The .deb, by Debian's own dpkg-deb from the files that cpack staged and the
# members of its control archive: ar members that are always rw-r--r--, the
# files in name order, every time the source's time, and Installed-Size
# counted as dpkg-gencontrol counts it.
set(folder_permissions
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(rebuild_deb package)
    set(root "${CPACK_TOPLEVEL_DIRECTORY}/dpkg-deb-root")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/DEBIAN")
    file(COPY "${CPACK_TEMPORARY_DIRECTORY}/usr" DESTINATION "${root}")

    # Each file or link counts its size in KiB, rounded up; each folder 1.
    set(installed_size 0)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/usr/*")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            math(EXPR installed_size "${installed_size} + 1")
        else()
            file(SIZE "${entry}" size)
            math(EXPR installed_size "${installed_size} + (${size} + 1023) / 1024")
        endif()
    endforeach()

    # Every member of cpack's control archive goes into the new package:
    # control and md5sums, and any maintainer script, conffiles or shlibs
    # that the package has, with the modes cpack gave them.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E tar xf "${CPACK_TEMPORARY_DIRECTORY}/control.tar.gz"
        WORKING_DIRECTORY "${root}/DEBIAN"
        COMMAND_ERROR_IS_FATAL ANY
    )
    file(READ "${root}/DEBIAN/control" control)
    string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${installed_size}"
           control "${control}")
    string(STRIP "${control}" control)
    file(WRITE "${root}/DEBIAN/control" "${control}\n")
    file(CHMOD "${root}/DEBIAN/control" "${root}/DEBIAN/md5sums" PERMISSIONS
         OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # The folders that cpack staged are rwxr-xr-x already.
    file(CHMOD "${root}" "${root}/DEBIAN" PERMISSIONS ${folder_permissions})
    # dpkg-deb only clamps later times to SOURCE_DATE_EPOCH: set them all.
    execute_process(
        COMMAND find "${root}" -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
        COMMAND_ERROR_IS_FATAL ANY
    )
    execute_process(
        COMMAND dpkg-deb --root-owner-group --build "${root}" "${package}"
        OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY
    )
endfunction()

# The .zip, by cmake's own archiver, with its files in name order and its DOS
# times, which a zip holds in local time, taken in UTC.
function(rebuild_zip package)
    get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
    # Files only: a folder named here would be added with its contents in
    # directory order. Unpacking makes the folders that the files are in.
    file(GLOB_RECURSE files RELATIVE "${top}" LIST_DIRECTORIES false
         "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(JOIN files "\n" file_list)
    file(WRITE "${top}/zip-files.txt" "${file_list}\n")
    file(REMOVE "${package}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0
                "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip --files-from=zip-files.txt
        WORKING_DIRECTORY "${top}"
        COMMAND_ERROR_IS_FATAL ANY
    )
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        rebuild_deb("${package}")
    elseif(package MATCHES "\\.zip$")
        rebuild_zip("${package}")
    endif()
endforeach()
