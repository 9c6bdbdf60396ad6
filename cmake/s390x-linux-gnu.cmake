# Cross-builds for 64-bit IBM Z (s390x), a big-endian machine, with Debian's
# cross compiler, and runs the programs under qemu-user, so CTest can test
# them here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(s390x_triplet s390x-linux-gnu)
set(CMAKE_C_COMPILER ${s390x_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${s390x_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${s390x_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user finds the s390x loader and libraries under -L.
find_program(QEMU_S390X_PROGRAM qemu-s390x REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_S390X_PROGRAM} -L /usr/${s390x_triplet})
