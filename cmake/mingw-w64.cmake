# Cross-compiling Mervox for Windows x64 with Debian's MinGW-w64 (g++ 12, the
# posix thread model, which std::mutex and std::call_once need):
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# The programs are linked statically, so mervox-cli.exe runs with no DLL
# beside it; the tests run under Wine through ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MERVOX_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MERVOX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MERVOX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MERVOX_MINGW}-windres)

# Libraries and headers come from the MinGW tree only: glibc's headers in
# /usr/include would stand before MinGW's and break them.
set(CMAKE_FIND_ROOT_PATH /usr/${MERVOX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the test programs under Wine (wine64 from Debian's wine64).
find_program(MERVOX_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT MERVOX_WINE64)
  find_program(MERVOX_WINE64 NAMES wine64 wine)
endif()
# Debian's Wine has no preloader to hold its fixed addresses (the shared
# user data at 0x7ffe0000 among them) before Linux places the loader's own
# mappings: with address space randomisation a start now and then fails,
# silently or with "failed to map the shared user data", the more often the
# busier the machine. Without randomisation (setarch -R, which
# the processes that Wine starts inherit) every start finds them free.
# Where the system refuses the change of personality (a container's
# filter may), Wine runs as it is.
find_program(MERVOX_SETARCH NAMES setarch)
if(MERVOX_SETARCH)
  execute_process(COMMAND ${MERVOX_SETARCH} -R true RESULT_VARIABLE setarch_status OUTPUT_QUIET ERROR_QUIET)
  if(NOT setarch_status EQUAL 0)
    set(MERVOX_SETARCH "")
  endif()
endif()
if(MERVOX_WINE64 AND MERVOX_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MERVOX_SETARCH} -R ${MERVOX_WINE64})
elseif(MERVOX_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MERVOX_WINE64})
endif()
