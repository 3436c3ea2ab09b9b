# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The page, installed as one folder that any static web host serves: the
# page itself (index.html), the program's .js and .wasm (the lists and sounds
# packed inside), Qt's loader, the icon, and the licences of the game, the
# word lists, Qt and SDL2. The target web-zip packs it into
# zembra-dazod-VERSION-web.zip in the build folder, reproducibly, as the
# Windows zip is packed (windows-pack.cmake). Included by
# zd_platform_install (platform-web.cmake) after every target.
# (the program's .js is the target's own, installed by app/)
install(FILES ${PROJECT_SOURCE_DIR}/data/web/index.html
              ${PROJECT_BINARY_DIR}/zembra-dazod.wasm
              ${PROJECT_BINARY_DIR}/qtloader.js
        DESTINATION ${ZD_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/32x32.png DESTINATION ${ZD_PROGRAM_DIR}
        RENAME zembra-dazod.png)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${ZD_PROGRAM_DIR}/licenses
        RENAME zembra-dazod.txt)
install(FILES ${PROJECT_SOURCE_DIR}/lists/SCOWL-COPYRIGHT DESTINATION ${ZD_PROGRAM_DIR}/licenses
        RENAME lists.txt)
# The web SDK keeps Debian's copyright files of its Qt and SDL2, and their
# own licence texts.
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION ${ZD_PROGRAM_DIR}/licenses)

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
