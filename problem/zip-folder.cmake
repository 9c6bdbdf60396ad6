# zip_folder(FOLDER ZIP TIME [WITH_FOLDER]): makes every file in FOLDER
# rw-r--r-- and every folder rwxr-xr-x, whatever the umask, and zips the
# files into ZIP, in name order, each dated TIME (seconds since 1970), so
# that one source makes the same bytes. The files stand at the zip's top,
# or, with WITH_FOLDER, in a folder of FOLDER's name.
function(zip_folder folder zip time)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${folder}/*")
    foreach(subfolder IN LISTS folder folders)
        if(IS_DIRECTORY "${subfolder}")
            file(CHMOD "${subfolder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    foreach(file IN LISTS files)
        file(CHMOD "${folder}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    set(top "${folder}")
    if(ARGV3 STREQUAL "WITH_FOLDER")
        get_filename_component(top "${folder}" DIRECTORY)
        get_filename_component(name "${folder}" NAME)
        list(TRANSFORM files PREPEND "${name}/")
    endif()
    # The zip holds files only, in name order (GLOB_RECURSE sorts): a folder
    # named to the archiver would bring its files in directory order. With
    # SOURCE_DATE_EPOCH set, cmake's archiver gives every entry that time,
    # its access and change times too, which --mtime would leave as they are
    # on disk.
    list(JOIN files "\n" file_list)
    file(WRITE "${zip}.files" "${file_list}\n")
    file(REMOVE "${zip}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0 SOURCE_DATE_EPOCH=${time}
                "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "--files-from=${zip}.files"
        WORKING_DIRECTORY "${top}"
        COMMAND_ERROR_IS_FATAL ANY
    )
    file(REMOVE "${zip}.files")
endfunction()
