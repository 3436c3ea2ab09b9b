# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The page, installed as one folder that any static web host serves: the
# page (index.html, style.css), the program's .js and .wasm, its service
# worker and web app manifest, the icons, the word lists and sounds it
# fetches, and the licences of the game and the word lists. Each file that
# compresses is there precompressed too (.gz and .br beside it), for hosts
# that serve those. The target web-zip packs the folder into
# zembra-dazod-VERSION-web.zip in the build folder, reproducibly, as the
# Windows zip is packed (windows-pack.cmake). Included by
# zd_platform_install (platform-web.cmake) after every target.
configure_file(${PROJECT_SOURCE_DIR}/page/sw.js.in ${PROJECT_BINARY_DIR}/sw.js @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/index.html
              ${PROJECT_BINARY_DIR}/style.css
              ${PROJECT_BINARY_DIR}/zembra-dazod.js
              ${PROJECT_BINARY_DIR}/zembra-dazod.wasm
              ${PROJECT_BINARY_DIR}/sw.js
              ${PROJECT_SOURCE_DIR}/page/manifest.webmanifest
              ${PROJECT_BINARY_DIR}/icon.png
        DESTINATION ${ZD_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/256x256.png DESTINATION ${ZD_PROGRAM_DIR}
        RENAME icon-256.png)
install(FILES ${zd_lists} DESTINATION ${ZD_PROGRAM_DIR}/lists)
install(FILES ${zd_sounds} DESTINATION ${ZD_PROGRAM_DIR}/sounds)
# (normalized, "./licenses" as "licenses", as CMake 3.31 would have it)
cmake_path(SET zd_licenses NORMALIZE "${ZD_PROGRAM_DIR}/licenses")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${zd_licenses}
        RENAME zembra-dazod.txt)
install(FILES ${PROJECT_SOURCE_DIR}/lists/SCOWL-COPYRIGHT DESTINATION ${zd_licenses}
        RENAME lists.txt)
# The precompressed copies, made as the folder is installed: gzip without a
# name or a time in its header, brotli at its best, both the same bytes for
# the same file.
find_program(ZD_GZIP gzip REQUIRED)
find_program(ZD_BROTLI brotli REQUIRED)
install(CODE "
file(GLOB_RECURSE files \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZD_PROGRAM_DIR}/*\")
foreach(file \${files})
    if(file MATCHES \"\\\\.(html|css|js|wasm|webmanifest|dat|wav)\$\")
        execute_process(COMMAND \"${ZD_GZIP}\" -9 -n -k -f \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND \"${ZD_BROTLI}\" -q 11 -k -f \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()")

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
