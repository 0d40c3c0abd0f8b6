# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(alvo x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${alvo}-gcc-posix)
set(CMAKE_CXX_COMPILER ${alvo}-g++-posix)
set(CMAKE_RC_COMPILER ${alvo}-windres)
# Libraries are looked for in MinGW's tree and in the prefixes given (Qt for MinGW).
set(CMAKE_FIND_ROOT_PATH /usr/${alvo} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
