# Makes the links to /dev/full that the program tests run into: for each case
# file name N, a folder FOLDER/N holding only a link N, and a link
# FOLDER/standard-error. The host makes them, because a Windows program under
# Wine can't link to a Linux device. Run with cmake -DFOLDER=... -P.
file(REMOVE_RECURSE "${FOLDER}")
foreach(number RANGE 1 10)
    foreach(kind IN ITEMS in out)
        set(name ".${number}.${kind}")
        file(MAKE_DIRECTORY "${FOLDER}/${name}")
        file(CREATE_LINK /dev/full "${FOLDER}/${name}/${name}" SYMBOLIC)
    endforeach()
endforeach()
file(CREATE_LINK /dev/full "${FOLDER}/standard-error" SYMBOLIC)
