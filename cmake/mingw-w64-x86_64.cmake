# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix
# thread model, which std::thread and friends need):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTARIS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTARIS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTARIS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTARIS_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${VANTARIS_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${VANTARIS_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Archive indexer")

# Libraries and headers come from the cross sysroot only; programs (such as
# a host tool run during the build) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VANTARIS_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program must run from a bare folder: libgcc, libstdc++ and winpthread
# are linked in, so it imports only KERNEL32.dll and msvcrt.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The static runtime libraries bring their symbols and debugging sections,
# which more than double the program's size: an optimised build drops them.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")

# Test programs and the like run under wine when CMake or CTest must run them.
find_program(VANTARIS_WINE NAMES wine wine64)
if(VANTARIS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTARIS_WINE})
endif()
