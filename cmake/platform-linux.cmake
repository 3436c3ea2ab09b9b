# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Linux: what the build chooses there, and its installation. Included once
# from the top-level CMakeLists.txt, which picks this file or another
# platform's; the rooms take their platform's files by the names set here.
# The desktop's rooms over the rules: the windows, their feedback, how they
# fit the desktop, the fault guard and the program that wires them, on Qt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
set(CMAKE_AUTOMOC ON)
set(ZD_ROOMS faults feedback desktop forms app)

# Everything is linked alike, the program, the sound module and the tests:
# relocations read-only and every symbol bound at load (-z now). The module
# needs that, so that no symbol is looked up later on SDL's audio thread;
# for the program it costs nothing measurable at start-up.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The files of each room that are the platform's own: the process's hooks
# (signals, the display's platforms), the sound cards beneath SDL (ALSA's),
# the desktop's dark style and high contrast (from its portal on the
# session bus), a window's fixed frame (the window manager's, nothing of
# ours) and the tests' fixtures.
set(ZD_SYSTEM posix)
find_package(ALSA REQUIRED)
set(ZD_AUDIO_SYSTEM alsa)
set(ZD_AUDIO_SYSTEM_LIBS ALSA::ALSA)
find_package(Qt6 REQUIRED COMPONENTS DBus)
set(ZD_DESKTOP_COLOURS portal)
set(ZD_DESKTOP_COLOURS_LIBS Qt6::DBus)
set(ZD_FIXED_FRAME none)
# The window icon's sizes built into the program: those a window's frame and
# the window switcher show; the desktop takes the others from the installed
# icon theme.
set(ZD_WINDOW_ICONS 32x32 64x64)

# Debian's layout for games, under any prefix: the command a player starts
# in games/, the program itself and whatever else is architecture-dependent
# in lib/games/zembra-dazod, the lists and sounds in
# share/games/zembra-dazod with links to them beside the program, where it
# looks for them.
set(ZD_INSTALL_GAMESDIR games CACHE STRING
    "Where the command that starts the game goes, under the prefix (games or bin)")
set(ZD_PROGRAM_DIR lib/games/zembra-dazod)
set(ZD_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/zembra-dazod)

# zd_platform_program(TARGET): nothing beyond what every platform does.
function(zd_platform_program target)
endfunction()

# zd_platform_module(TARGET): hidden visibility leaves the standard library's
# template instances (which it marks visible) in ELF's dynamic table: the
# version script keeps only the entry point there.
function(zd_platform_module target)
    set(map ${PROJECT_SOURCE_DIR}/feedback/soundmodule.map)
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map})
    target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
endfunction()

# zd_platform_install(): Debian's layout (data/) and its stripping, after
# every target. A stripped installation (the package's) also drops the
# compilers' version notes from the program and whatever else is in its
# folder, as Debian's own packaging tools do.
macro(zd_platform_install)
    add_subdirectory(data)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB files \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZD_PROGRAM_DIR}/*\")
    foreach(file \${files})
        if(NOT IS_SYMLINK \${file} AND NOT IS_DIRECTORY \${file})
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment \${file})
        endif()
    endforeach()
endif()")
endmacro()
