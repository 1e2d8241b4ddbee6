# Cross-builds the Windows program with Debian's mingw-w64 compilers:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The win32-threads variant needs no threading DLL beside the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZULEKO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZULEKO_MINGW}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ZULEKO_MINGW}-g++-win32)
set(CMAKE_RC_COMPILER ${ZULEKO_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZULEKO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
