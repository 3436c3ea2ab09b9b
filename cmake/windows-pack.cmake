# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Packs the Windows game (the targets of windows-package.cmake), so that two
# builds of one commit give the same bytes; the page's zip (install-web.cmake)
# is packed by its MODE=zip too.
# MODE=zip installs the build stripped into STAGE (a folder named as the
# package), gives every file and folder there the source's time EPOCH and
# one mode, and zips it into OUT: the names in one sorted order, with no
# folder entries and no extra fields (times in UTC, no owners), so that
# nothing of the machine, the user, the umask or the time zone gets in.
# MODE=setup makes the installer OUT of STAGE with makensis from NSI, with
# the side picture PICTURE: the files' list, their times (the picture's too)
# and makensis's own output are all fixed, and its stub carries the time it
# was built, the same for every installer.
# Usage: cmake -DMODE=zip|setup -DBUILD_DIR=... -DSTAGE=... -DEPOCH=...
#        -DVERSION=... -DOUT=... [-DZIP=... [-DNO_STRIP=ON]]
#        [-DMAKENSIS=... -DNSI=... -DICON=... -DPICTURE=... -DCOPYRIGHT=...]
#        -P windows-pack.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EPOCH)
    message(WARNING "No source date: the Windows package gets the time it is packed")
    string(TIMESTAMP EPOCH "%s" UTC)
endif()
get_filename_component(parent ${STAGE} DIRECTORY)
get_filename_component(top ${STAGE} NAME)

# The folder's files and subfolders, relative to it, in one order whatever
# the locale (list(SORT) compares bytes).
function(zd_listing files_var dirs_var)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
    file(GLOB_RECURSE all LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
    set(dirs ${all})
    list(REMOVE_ITEM dirs ${files})
    list(SORT files)
    list(SORT dirs)
    set(${files_var} ${files} PARENT_SCOPE)
    set(${dirs_var} ${dirs} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "zip")
    if(NOT ZIP)
        message(FATAL_ERROR "No zip: scripts/install-deps --windows installs it")
    endif()
    file(REMOVE_RECURSE ${STAGE})
    unset(ENV{DESTDIR})
    # Stripping rewrites each PE file, and binutils then stamps its header
    # with the time now, unless SOURCE_DATE_EPOCH gives one.
    # (the page's files are no object files: NO_STRIP)
    set(strip --strip)
    if(NO_STRIP)
        set(strip)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCH}
                            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} ${strip}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    zd_listing(files dirs)
    set(paths ${STAGE})
    foreach(dir ${dirs})
        file(CHMOD ${STAGE}/${dir} DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        list(APPEND paths ${STAGE}/${dir})
    endforeach()
    set(members "")
    foreach(file ${files})
        file(CHMOD ${STAGE}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        list(APPEND paths ${STAGE}/${file})
        string(APPEND members "${top}/${file}\n")
    endforeach()
    execute_process(COMMAND touch -h -d @${EPOCH} ${paths} COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${parent}/zip-members.txt "${members}")
    # zip would add to an archive that is there, and reads options from
    # ZIPOPT; it writes a DOS time, which is the local one.
    file(REMOVE ${OUT} ${OUT}.new)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=ZIPOPT --unset=ZIP TZ=UTC0
                ${ZIP} -X -D -9 -q ${OUT}.new -@
        WORKING_DIRECTORY ${parent} INPUT_FILE ${parent}/zip-members.txt
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${OUT}.new ${OUT})
elseif(MODE STREQUAL "setup")
    if(NOT MAKENSIS)
        message(FATAL_ERROR "No makensis: scripts/install-deps --windows installs nsis")
    endif()
    if(NOT EXISTS ${ICON})
        message(FATAL_ERROR "No icon ${ICON} for the installer")
    endif()
    if(NOT EXISTS ${PICTURE})
        message(FATAL_ERROR "No side picture ${PICTURE} for the installer")
    endif()
    # The installer keeps the time of each file it holds, the picture's too:
    # a copy of it gets the source's.
    set(picture ${parent}/setup-picture.bmp)
    file(COPY_FILE ${PICTURE} ${picture})
    execute_process(COMMAND touch -d @${EPOCH} ${picture} COMMAND_ERROR_IS_FATAL ANY)
    zd_listing(files dirs)
    # Each folder is made where its first file goes; the uninstaller removes
    # the files by name and then the folders, the deepest first, each only
    # when it is empty.
    set(install "")
    set(remove "")
    set(current "")
    set(bytes 0)
    foreach(file ${files})
        get_filename_component(dir ${file} DIRECTORY)
        string(REPLACE "/" "\\" windows_name "${file}")
        string(REPLACE "/" "\\" windows_dir "${dir}")
        if(NOT dir STREQUAL current OR install STREQUAL "")
            if(dir STREQUAL "")
                string(APPEND install "SetOutPath \"$INSTDIR\"\n")
            else()
                string(APPEND install "SetOutPath \"$INSTDIR\\${windows_dir}\"\n")
            endif()
            set(current ${dir})
        endif()
        string(APPEND install "File \"${STAGE}/${file}\"\n")
        string(APPEND remove "Delete \"$INSTDIR\\${windows_name}\"\n")
        file(SIZE ${STAGE}/${file} size)
        math(EXPR bytes "${bytes} + ${size}")
    endforeach()
    # The installer's output folder is left, so that the last one can go.
    string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    list(REVERSE dirs)
    foreach(dir ${dirs})
        string(REPLACE "/" "\\" windows_dir "${dir}")
        string(APPEND remove "RMDir \"$INSTDIR\\${windows_dir}\"\n")
    endforeach()
    file(WRITE ${parent}/setup-files.nsh "${install}")
    file(WRITE ${parent}/setup-unfiles.nsh "${remove}")
    math(EXPR kilobytes "(${bytes} + 1023) / 1024")
    file(REMOVE ${OUT} ${OUT}.new)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCH} TZ=UTC0
                ${MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8
                -DVERSION=${VERSION} -DVERSION4=${VERSION}.0 -DSTAGE=${STAGE}
                -DICON=${ICON} -DPICTURE=${picture} -DCOPYRIGHT=${COPYRIGHT}
                -DSIZE_KB=${kilobytes}
                -DFILES=${parent}/setup-files.nsh -DUNFILES=${parent}/setup-unfiles.nsh
                -DOUTFILE=${OUT}.new ${NSI}
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${OUT}.new ${OUT})
else()
    message(FATAL_ERROR "windows-pack.cmake: MODE is zip or setup, not '${MODE}'")
endif()
