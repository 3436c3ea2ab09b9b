# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Windows, cross-built with cmake/windows-toolchain.cmake: what the build
# chooses there, and its installation. Included once from the top-level
# CMakeLists.txt, which picks this file or another platform's; the rooms take
# their platform's files by the names set here.
# The desktop's rooms over the rules: the windows, their feedback, how they
# fit the desktop, the fault guard and the program that wires them, on Qt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
set(CMAKE_AUTOMOC ON)
set(ZD_ROOMS faults feedback desktop forms app)

# A PE file's header holds the time it was linked unless told not to, which
# would make each build's program differ.
add_link_options(LINKER:--no-insert-timestamp)

# The files of each room that are the platform's own: the process's hooks
# (the session's end, WM_CLOSE from outside), the audio beneath SDL
# (WASAPI, nothing of ours), the desktop's colours (Qt's own), a window's
# fixed frame (a dialog's, without sizing edges) and the tests' fixtures.
set(ZD_SYSTEM windows)
set(ZD_AUDIO_SYSTEM none)
set(ZD_AUDIO_SYSTEM_LIBS)
set(ZD_DESKTOP_COLOURS none)
set(ZD_DESKTOP_COLOURS_LIBS)
set(ZD_FIXED_FRAME windows)
# The window icon's sizes built into the program: those a window's frame and
# the task switcher show.
set(ZD_WINDOW_ICONS 32x32 64x64)

# One folder that holds the program and, beside it, what it needs.
set(ZD_PROGRAM_DIR .)
# The copyright line of the program's version information, of the
# installer's and of the licences' README, in one wording.
set(ZD_COPYRIGHT "Copyright 2026 The Zembra Dazod developers")

# zd_platform_program(TARGET): a program of the desktop, which opens no
# console window, with the game's icon (the one Explorer and the Start menu
# show) and its version in its resources. The icon file is made from the
# same PNGs as the window icon.
function(zd_platform_program target)
    find_program(ICOTOOL icotool REQUIRED)
    set(icons ${PROJECT_SOURCE_DIR}/data/icons)
    set(sizes 16x16 24x24 32x32 48x48 64x64 128x128)
    list(TRANSFORM sizes APPEND .png OUTPUT_VARIABLE small)
    list(TRANSFORM small PREPEND ${icons}/)
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/zembra-dazod.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${ICOTOOL} -c -o ${ico} ${small} -r ${icons}/256x256.png
        DEPENDS ${small} ${icons}/256x256.png VERBATIM)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/zembra-dazod.rc)
    configure_file(${PROJECT_SOURCE_DIR}/app/zembra-dazod.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc} ${ico})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# zd_platform_module(TARGET): a DLL exports only what is marked for export,
# the entry point.
function(zd_platform_module target)
endfunction()

# zd_platform_install(): one folder, and the zip and installer of it.
macro(zd_platform_install)
    include(${PROJECT_SOURCE_DIR}/cmake/install-windows.cmake)
endmacro()
