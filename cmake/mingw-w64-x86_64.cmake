# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX threads: Qt needs them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Windows libraries and packages come from the MinGW sysroot and the prefixes given on the
# command line; programs (moc, rcc, …) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triple} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC's run-time (libgcc, libstdc++) and winpthreads go into every program and DLL, linked
# statically as Qt's static_runtime feature does it (-static; Qt 6.8 offers that feature to
# static builds only), so that no run-time DLL is shipped: GCC's Runtime Library Exception then
# leaves no source to offer for them. Windows' import libraries are archives as well.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -static)
endforeach()
