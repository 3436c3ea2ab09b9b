# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's build: the web floor (web_floor.cpp), a page of its own in
# bench-floor/ with the page's own index.html, style.css and icon, built as
# the page is, which scripts/bench-web loads against the game's page.
# Included from bench/CMakeLists.txt.
set(zd_floor ${PROJECT_BINARY_DIR}/bench-floor)
add_executable(web-floor web_floor.cpp)
target_link_libraries(web-floor PRIVATE embind)
target_compile_options(web-floor PRIVATE -Os)
target_link_options(web-floor PRIVATE -Os "SHELL:-s ENVIRONMENT=web" "SHELL:-s FILESYSTEM=0")
set_target_properties(web-floor PROPERTIES OUTPUT_NAME zembra-dazod SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${zd_floor})
zd_warnings(web-floor)
add_custom_command(TARGET web-floor POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/index.html
            ${PROJECT_BINARY_DIR}/style.css ${PROJECT_BINARY_DIR}/icon.png ${zd_floor}/
    VERBATIM)
