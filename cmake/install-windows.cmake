# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Windows installation: one flat folder that plays wherever it is
# unpacked. The program and the sound module install themselves into
# ZD_PROGRAM_DIR (the folder's top); beside them go the DLLs they load, found
# by their imports, Qt's windows platform plugin and its style, the lists,
# the sounds and the licences of everything in the folder. The targets
# windows-zip and windows-setup pack that folder (windows-package.cmake).
# Included by zd_platform_install (platform-windows.cmake) after every
# target.

install(FILES ${zd_lists} ${PROJECT_SOURCE_DIR}/lists/README
              ${PROJECT_SOURCE_DIR}/lists/SCOWL-COPYRIGHT
        DESTINATION ${ZD_PROGRAM_DIR}/lists)
install(FILES ${zd_sounds} DESTINATION ${ZD_PROGRAM_DIR}/sounds)

# Qt looks for its plugins in these folders beside the program as well as in
# its own prefix: no qt.conf is needed. The Windows style plugin holds the
# style Qt picks on Windows (the Vista style, and from Qt 6.7 on the Windows
# 11 one, when the plugin became qmodernwindowsstyle); without it the game
# would look like no Windows program.
set(zd_qt_plugins ${ZD_WINDOWS_SDK}/plugins)
install(FILES ${zd_qt_plugins}/platforms/qwindows.dll DESTINATION ${ZD_PROGRAM_DIR}/platforms)
foreach(style qmodernwindowsstyle qwindowsvistastyle)
    if(EXISTS ${zd_qt_plugins}/styles/${style}.dll)
        set(ZD_QT_STYLE ${style}.dll)
        break()
    endif()
endforeach()
if(NOT ZD_QT_STYLE)
    message(FATAL_ERROR "${zd_qt_plugins}/styles holds no Windows style")
endif()
install(FILES ${zd_qt_plugins}/styles/${ZD_QT_STYLE} DESTINATION ${ZD_PROGRAM_DIR}/styles)
# Where the SDK's SDL2 is sdl2-compat, its SDL2.dll loads SDL3.dll when the
# sound opens, by name rather than as an import: it goes beside it.
if(EXISTS ${ZD_WINDOWS_SDK}/bin/SDL3.dll)
    install(FILES ${ZD_WINDOWS_SDK}/bin/SDL3.dll DESTINATION ${ZD_PROGRAM_DIR})
endif()

# The DLLs are the ones the installed program, module and plugins import,
# and what those import in turn, taken from the SDK and MinGW-w64's runtime
# folders: zd_dll_dirs, which the toolchain names for the test programs too;
# whatever none of those folders holds is Windows' own. CMake's
# file(GET_RUNTIME_DEPENDENCIES) cannot be used here: before CMake 3.27 it
# looks for a PE file's DLLs by their lowercased names, and misses Qt6Core.dll
# on a Linux file system.
find_program(ZD_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
install(CODE "set(ZD_OBJDUMP \"${ZD_OBJDUMP}\")
set(ZD_STRIP \"${CMAKE_STRIP}\")
set(ZD_DLL_DIRS \"${zd_dll_dirs}\")
set(ZD_PACKAGE_DIR \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZD_PROGRAM_DIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows-dlls.cmake)

# The licences, each in a folder named for its part, as .txt files that
# Windows opens: the game's own (the program, the module, the sounds), the
# word lists', and those of Qt, SDL2 and MinGW-w64's runtime (GCC's C++ and
# support libraries with the GCC Runtime Library Exception, winpthreads),
# with licenses/README.txt saying which file is whose and where the exact
# source of each is.
set(zd_licenses ${ZD_PROGRAM_DIR}/licenses)
set(sdk_licenses ${ZD_WINDOWS_SDK}/licenses)
# zd_license(FOLDER FILE [NAME]): FILE as licenses/FOLDER/NAME, with the
# CRLF line ends of a Windows text file (older Windows editors show a file
# of bare line feeds as one line). The copy is made as CMake configures,
# and again whenever FILE changes.
function(zd_license folder file)
    set(name ${ARGN})
    if(NOT name)
        get_filename_component(name ${file} NAME)
    endif()
    set(copy ${PROJECT_BINARY_DIR}/windows-package/licenses/${folder}/${name})
    file(READ ${file} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${copy} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    install(FILES ${copy} DESTINATION ${zd_licenses}/${folder})
endfunction()
zd_license(zembra-dazod ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
# (a link in the source tree to lists/SCOWL-COPYRIGHT: the file itself)
file(REAL_PATH ${PROJECT_SOURCE_DIR}/LICENSES/LicenseRef-SCOWL.txt zd_scowl)
zd_license(word-lists ${zd_scowl} LicenseRef-SCOWL.txt)
zd_license(qt ${sdk_licenses}/qtbase/LICENSES/LGPL-3.0-only.txt)
zd_license(qt ${sdk_licenses}/qtbase/LICENSES/GPL-3.0-only.txt)
zd_license(qt ${sdk_licenses}/qtbase/copyright copyright.txt)
zd_license(sdl2 ${sdk_licenses}/sdl2/LICENSE.txt)
zd_license(sdl2 ${sdk_licenses}/sdl2/copyright copyright.txt)
if(EXISTS ${sdk_licenses}/sdl3)
    zd_license(sdl3 ${sdk_licenses}/sdl3/LICENSE.txt)
    zd_license(sdl3 ${sdk_licenses}/sdl3/copyright copyright.txt)
endif()

# The exact sources: Debian's source packages the SDK was built from, as it
# records them, and the Debian packages that hold MinGW-w64's runtime DLLs.
file(STRINGS ${ZD_WINDOWS_SDK}/sdk-info zd_sdk_sources REGEX "^source packages: ")
string(REGEX MATCH "qt6-base=([^ ]+)" match "${zd_sdk_sources}")
set(ZD_QT_SOURCE_VERSION ${CMAKE_MATCH_1})
string(REGEX MATCH "(libsdl2|sdl2-compat)=([^ ]+)" match "${zd_sdk_sources}")
set(ZD_SDL_SOURCE ${CMAKE_MATCH_1})
set(ZD_SDL_SOURCE_VERSION ${CMAKE_MATCH_2})
file(STRINGS ${ZD_WINDOWS_SDK}/sdk-info ZD_QT_OPTIONS REGEX "^Qt options: ")
string(REPLACE "Qt options: " "" ZD_QT_OPTIONS "${ZD_QT_OPTIONS}")
if(NOT ZD_QT_SOURCE_VERSION OR NOT ZD_SDL_SOURCE_VERSION)
    message(FATAL_ERROR "${ZD_WINDOWS_SDK}/sdk-info names no source packages of Qt and SDL2")
endif()
# What the licences' README says of SDL: SDL2 itself, or sdl2-compat and
# the SDL3 it runs on.
if(ZD_SDL_SOURCE STREQUAL "sdl2-compat")
    string(REGEX MATCH "libsdl3=([^ ]+)" match "${zd_sdk_sources}")
    if(NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "${ZD_WINDOWS_SDK}/sdk-info names no source package of SDL3")
    endif()
    set(ZD_SDL3_SOURCE_VERSION ${CMAKE_MATCH_1})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-licenses-sdl2-compat.txt.in
                   ${PROJECT_BINARY_DIR}/windows-package/licenses-sdl.txt @ONLY)
else()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-licenses-sdl2.txt.in
                   ${PROJECT_BINARY_DIR}/windows-package/licenses-sdl.txt @ONLY)
endif()
# (the README's CRLF lines are its template's: these lines get them here)
file(READ ${PROJECT_BINARY_DIR}/windows-package/licenses-sdl.txt ZD_SDL_LICENSES)
string(STRIP "${ZD_SDL_LICENSES}" ZD_SDL_LICENSES)
string(REPLACE "\n" "\r\n" ZD_SDL_LICENSES "${ZD_SDL_LICENSES}")
# zd_runtime_package(DLL PREFIX): PREFIX_PACKAGE, _VERSION, _SOURCE and
# _COPYRIGHT of the Debian package that holds MinGW-w64's DLL.
function(zd_runtime_package dll prefix)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH ${path} path)
    execute_process(COMMAND dpkg-query -S ${path}
        OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    execute_process(COMMAND dpkg-query -W -f=\${Version}\n\${source:Package}=\${source:Version} ${package}
        OUTPUT_VARIABLE fields OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" fields "${fields}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    set(${prefix}_PACKAGE ${package} PARENT_SCOPE)
    set(${prefix}_VERSION ${version} PARENT_SCOPE)
    set(${prefix}_SOURCE ${source} PARENT_SCOPE)
    set(${prefix}_COPYRIGHT /usr/share/doc/${package}/copyright PARENT_SCOPE)
endfunction()
zd_runtime_package(libstdc++-6.dll ZD_GCC)
zd_runtime_package(libwinpthread-1.dll ZD_MINGW)
zd_license(gcc-runtime ${ZD_GCC_COPYRIGHT} copyright.txt)
zd_license(gcc-runtime /usr/share/common-licenses/GPL-3 GPL-3.txt)
zd_license(mingw-w64-runtime ${ZD_MINGW_COPYRIGHT} copyright.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-licenses.txt.in
               ${PROJECT_BINARY_DIR}/windows-package/licenses-README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/windows-package/licenses-README.txt
        DESTINATION ${zd_licenses} RENAME README.txt)

include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
