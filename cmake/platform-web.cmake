# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser, built with Qt's qt-cmake of the web SDK (scripts/web-sdk):
# what the build chooses there, and its installation, the page's folder.
# Included once from the top-level CMakeLists.txt, which picks this file or
# another platform's; the rooms take their platform's files by the names set
# here.

# The files of each room that are the platform's own: the process's hooks
# (none: nothing sends a page a signal, and Qt's wasm platform is the only
# one), the desktop's colours (the page's media queries: a page has no
# portal), a screen reader's bridge (the page's live region), messages modal
# to the page (Qt's wasm platform shows a window's sheet across it) and
# the sound (SDL2's Web Audio driver on the page's one thread, linked in).
set(ZD_SYSTEM web)
set(ZD_DESKTOP_COLOURS web)
set(ZD_DESKTOP_COLOURS_LIBS)
set(ZD_SCREEN_READER web)
# (Qt's wasm platform draws the frames itself)
set(ZD_FIXED_FRAME none)
set(ZD_END_RUN web)
set(ZD_PLACEMENT web)
set(ZD_MESSAGES web)
set(ZD_SOUND web)
# The window icon's sizes built into the program: Qt's title bars are all
# that show it, at 16 px. (A screen of two pixels a point would take the
# 32 px one, but each size is an image to decode before the first window is
# drawn, 8 ms more for that one.)
set(ZD_WINDOW_ICONS 16x16)

# The program is static: Qt's plugins (its wasm platform among them) are
# linked in when Qt's packages bring them, which Debian's Qt from 6.8 on
# leaves out unless asked (its patch enable_skip_plugins).
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# The page's file system is reachable from the page (FS), so that a test can
# make a list unreadable before the program starts.
set(QT_WASM_EXTRA_EXPORTED_METHODS FS)

# Debian's emcc runs node, which must find Debian's JavaScript modules (the
# machine's node may not be Debian's), and python3, which must be Debian's:
# every compile and link of the build runs so, whichever shell builds it.
set(zd_emcc_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3)
set(CMAKE_CXX_COMPILER_LAUNCHER ${zd_emcc_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${zd_emcc_env})

# The tests built for WebAssembly run under node (cmake/node-run).
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/node-run)

# The page is one folder.
set(ZD_PROGRAM_DIR .)

# zd_platform_program(TARGET): the lists and sounds packed into the program
# where it looks for them, beside itself (its folder is the root of the
# page's file system); emscripten's helpers that SDL2's Web Audio driver
# calls, which its own port of SDL2 would have added (given in a file: on
# the command line their `$` would not reach the linker).
function(zd_platform_program target)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lists/*.dat
                                      ${PROJECT_SOURCE_DIR}/sounds/*.wav)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
        target_link_options(${target} PRIVATE "SHELL:--embed-file ${file}@/${name}")
    endforeach()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${files})
    set(helpers ${CMAKE_CURRENT_BINARY_DIR}/sdl2-helpers.json)
    file(WRITE ${helpers} "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
    target_link_options(${target} PRIVATE "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers}")
endfunction()

# zd_platform_module(TARGET): there are no modules.
function(zd_platform_module target)
endfunction()

# zd_platform_install(): the page's folder and its zip.
macro(zd_platform_install)
    include(${PROJECT_SOURCE_DIR}/cmake/install-web.cmake)
endmacro()
