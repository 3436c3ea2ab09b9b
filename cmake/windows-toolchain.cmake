# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 in its posix
# flavour, whose C++ library has std::thread and std::mutex (on winpthreads).
# ZD_WINDOWS_SDK names the folder that scripts/windows-sdk built Qt and SDL2
# for Windows into; without it only MinGW-w64's own libraries are found, which
# is how that script builds them. Test programs run under Wine through
# wine-run beside this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# try_compile's projects read this file again: they get the SDK too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZD_WINDOWS_SDK)

# Headers, libraries and CMake packages come from the Windows side only, never
# from the host's /usr; programs (the host's Qt tools among them) from the
# host only.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(ZD_WINDOWS_SDK)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ZD_WINDOWS_SDK})
    # A cross-built Qt runs its code generators (moc, rcc, uic) from the
    # host's Qt, which is the same version: the SDK is built from its source.
    set(QT_HOST_PATH /usr)
    execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
        OUTPUT_VARIABLE zd_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${zd_build_multiarch}/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The test programs find their DLLs where they are built: MinGW-w64's
# runtime and the SDK's Qt and SDL2.
set(zd_dll_dirs)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH ${path} path)
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND zd_dll_dirs ${dir})
endforeach()
if(ZD_WINDOWS_SDK)
    list(APPEND zd_dll_dirs ${ZD_WINDOWS_SDK}/bin)
endif()
list(REMOVE_DUPLICATES zd_dll_dirs)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
foreach(dir ${zd_dll_dirs})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dll-dir ${dir})
endforeach()
