# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The page, installed as one folder that any static web host serves: the
# page itself (index.html), the program's .js and .wasm (the lists and sounds
# packed inside), Qt's loader, the icon, and the licences of the game, the
# word lists, Qt and SDL2. The target web-zip packs it into
# zembra-dazod-VERSION-web.zip in the build folder, reproducibly, as the
# Windows zip is packed (windows-pack.cmake). Included by
# zd_platform_install (platform-web.cmake) after every target.
# The page is made for the loader of the SDK's Qt: Qt 6.4's QtLoader() takes
# a canvas for the page's screen and fetches the program's .js itself; the
# qtLoad() of Qt 6.6 and later takes a div, and the program's entry function
# from its .js, which the page loads first. The start of each is its own file.
# Either is an application to a screen reader, which hands it the keys.
set(zd_screen_reader [[role="application" aria-label="Zembra Dazod"]])
file(STRINGS ${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js zd_qtload
     REGEX "^async function qtLoad\\(")
if(zd_qtload)
    set(ZD_PAGE_SCREEN "<div id=\"screen\" class=\"loading\" ${zd_screen_reader}></div>")
    set(ZD_PAGE_SCRIPTS [[<script src="zembra-dazod.js"></script>
<script src="qtloader.js"></script>]])
    set(zd_page_start ${PROJECT_SOURCE_DIR}/data/web/start-qtload.js)
else()
    set(ZD_PAGE_SCREEN "<canvas id=\"screen\" class=\"loading\" tabindex=\"0\" ${zd_screen_reader} oncontextmenu=\"event.preventDefault()\"></canvas>")
    set(ZD_PAGE_SCRIPTS [[<script src="qtloader.js"></script>]])
    set(zd_page_start ${PROJECT_SOURCE_DIR}/data/web/start-qtloader.js)
endif()
# (the start's own licence lines stay in its file)
file(READ ${zd_page_start} ZD_PAGE_START)
string(REGEX REPLACE "^(// SPDX-[^\n]*\n)+" "" ZD_PAGE_START "${ZD_PAGE_START}")
configure_file(${PROJECT_SOURCE_DIR}/data/web/index.html.in ${PROJECT_BINARY_DIR}/index.html @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zd_page_start})
# (the program's .js is the target's own, installed by app/)
install(FILES ${PROJECT_BINARY_DIR}/index.html
              ${PROJECT_BINARY_DIR}/zembra-dazod.wasm
              ${PROJECT_BINARY_DIR}/qtloader.js
        DESTINATION ${ZD_PROGRAM_DIR})
# (normalized, "./licenses" as "licenses", as CMake 3.31 would have it)
cmake_path(SET zd_licenses NORMALIZE "${ZD_PROGRAM_DIR}/licenses")
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/32x32.png DESTINATION ${ZD_PROGRAM_DIR}
        RENAME zembra-dazod.png)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${zd_licenses}
        RENAME zembra-dazod.txt)
install(FILES ${PROJECT_SOURCE_DIR}/lists/SCOWL-COPYRIGHT DESTINATION ${zd_licenses}
        RENAME lists.txt)
# The web SDK keeps Debian's copyright files of its Qt and SDL2, and their
# own licence texts.
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION ${zd_licenses})

find_program(ZD_ZIP zip)
set(zd_package zembra-dazod-${PROJECT_VERSION})
add_custom_target(web-zip
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DSTAGE=${PROJECT_BINARY_DIR}/web-package/${zd_package}
            -DEPOCH=${ZD_SOURCE_DATE_EPOCH} -DVERSION=${PROJECT_VERSION} -DZIP=${ZD_ZIP}
            -DOUT=${PROJECT_BINARY_DIR}/${zd_package}-web.zip
            -DNO_STRIP=ON -DMODE=zip -P ${CMAKE_CURRENT_LIST_DIR}/windows-pack.cmake
    COMMENT "The page, ${zd_package}-web.zip" VERBATIM)
add_dependencies(web-zip zembra-dazod)
