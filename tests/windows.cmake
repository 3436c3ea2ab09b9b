# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Windows build's own tests: the ways Windows ends a program, and what a
# Windows player downloads (the zip and the installer built and looked
# into, the installer run under Wine, and two builds giving the same bytes).
# Included from tests/CMakeLists.txt.

# Under Wine the two that play through SDL's disk device now and then lose
# a cue, or find no device at all, while the rest of the suite runs beside
# them in the one Wine server; alone they pass, so there they run alone.
set_tests_properties(test_sound test_lostdevice PROPERTIES RUN_SERIAL TRUE)

# The orders to close that Windows posts or sends to a window, on the
# Windows platform's own windows.
add_executable(test_ending_windows test_ending_windows.cpp ending.h fakes.h session.h)
target_link_libraries(test_ending_windows PRIVATE program Qt6::Test)
target_include_directories(test_ending_windows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
zd_warnings(test_ending_windows)
foreach(way posted sessionEnds sentToGame sentToOptions)
    zd_ending(test_ending_windows ${way} QT_QPA_PLATFORM=windows)
endforeach()

set(zd_package zembra-dazod-${PROJECT_VERSION})
zd_add_test(NAME windows_package LABELS windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_package_test.sh ${PROJECT_BINARY_DIR}
            ${PROJECT_VERSION} ${ZD_SOURCE_DATE_EPOCH} ${ZD_OBJDUMP} ${ZD_WINDOWS_SDK})
set_tests_properties(windows_package PROPERTIES FIXTURES_SETUP windows_package TIMEOUT 900)

zd_add_test(NAME windows_setup LABELS windows x11
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with-xvfb.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/windows_setup_test.sh
            ${PROJECT_BINARY_DIR}/${zd_package}-setup.exe ${PROJECT_VERSION})
set_tests_properties(windows_setup PROPERTIES FIXTURES_REQUIRED windows_package TIMEOUT 300)

zd_add_test(NAME reproducible_windows LABELS packaging windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reproducible_test.sh ${PROJECT_SOURCE_DIR}
            --windows ${ZD_WINDOWS_SDK})
set_tests_properties(reproducible_windows PROPERTIES TIMEOUT 1800)
