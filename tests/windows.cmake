# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The tests of what a Windows player downloads, in the Windows build: the
# zip and the installer built and looked into, the installer run under Wine,
# and two builds giving the same bytes. Included from tests/CMakeLists.txt.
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
