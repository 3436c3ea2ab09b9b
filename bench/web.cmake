# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's build: the web floor (web_floor.cpp), a page of its own in
# bench-floor/ beside the game's, with the same index.html (which
# install-web.cmake makes), Qt's loader and the icon, which scripts/bench-web
# loads against the game's page.
# Included from bench/CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(zd_floor ${PROJECT_BINARY_DIR}/bench-floor)
qt_add_executable(web-floor web_floor.cpp floorwindow.h)
target_link_libraries(web-floor PRIVATE Qt6::Widgets)
set_target_properties(web-floor PROPERTIES OUTPUT_NAME zembra-dazod RUNTIME_OUTPUT_DIRECTORY ${zd_floor})
zd_warnings(web-floor)
add_custom_command(TARGET web-floor POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/index.html ${zd_floor}/
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/icons/32x32.png
            ${zd_floor}/zembra-dazod.png VERBATIM)
