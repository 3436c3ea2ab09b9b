# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# What a Windows player downloads, written into the build folder:
# windows-zip makes zembra-dazod-VERSION-windows-x86_64.zip, the stripped
# installation in one folder zembra-dazod-VERSION, and windows-setup
# zembra-dazod-VERSION-setup.exe, an NSIS installer of the same folder.
# Both are reproducible (windows-pack.cmake says how).
find_program(ZD_ZIP zip)
find_program(ZD_MAKENSIS makensis)
set(zd_package zembra-dazod-${PROJECT_VERSION})
set(zd_pack
    ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DSTAGE=${PROJECT_BINARY_DIR}/windows-package/${zd_package}
    -DEPOCH=${ZD_SOURCE_DATE_EPOCH} -DVERSION=${PROJECT_VERSION})
set(zd_pack_script ${CMAKE_CURRENT_LIST_DIR}/windows-pack.cmake)

add_custom_target(windows-zip
    COMMAND ${zd_pack} -DZIP=${ZD_ZIP}
            -DOUT=${PROJECT_BINARY_DIR}/${zd_package}-windows-x86_64.zip
            -DMODE=zip -P ${zd_pack_script}
    COMMENT "The Windows zip, ${zd_package}-windows-x86_64.zip" VERBATIM)
add_dependencies(windows-zip zembra-dazod sound-module)

# The installer's icon is the program's, which its build makes; its side
# picture is drawn here from the same icon.
set(zd_side_picture ${PROJECT_BINARY_DIR}/windows-package/side-picture.bmp)
set(zd_side_icon ${PROJECT_SOURCE_DIR}/data/icons/128x128.png)
add_custom_command(OUTPUT ${zd_side_picture}
    COMMAND ${CMAKE_COMMAND} -DICON=${zd_side_icon} -DOUT=${zd_side_picture}
            -P ${CMAKE_CURRENT_LIST_DIR}/windows-side-picture.cmake
    DEPENDS ${zd_side_icon} ${CMAKE_CURRENT_LIST_DIR}/windows-side-picture.cmake VERBATIM)
add_custom_target(windows-setup
    COMMAND ${zd_pack} -DMAKENSIS=${ZD_MAKENSIS}
            -DNSI=${CMAKE_CURRENT_LIST_DIR}/windows-setup.nsi
            -DICON=${PROJECT_BINARY_DIR}/app/zembra-dazod.ico
            -DPICTURE=${zd_side_picture} -DCOPYRIGHT=${ZD_COPYRIGHT}
            -DOUT=${PROJECT_BINARY_DIR}/${zd_package}-setup.exe
            -DMODE=setup -P ${zd_pack_script}
    DEPENDS ${zd_side_picture}
    COMMENT "The Windows installer, ${zd_package}-setup.exe" VERBATIM)
add_dependencies(windows-setup windows-zip)
