# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Part of the Windows installation (install-windows.cmake), run after the
# program, the module and the plugins are installed into ZD_PACKAGE_DIR: it
# copies beside the program every DLL they import, and what those import in
# turn, from the folders ZD_DLL_DIRS, where the names are looked up as
# Windows does, whatever their case. A DLL that none of them holds is
# Windows' own and stays out. ZD_OBJDUMP reads the imports; when the
# installation is stripped, ZD_STRIP strips the copies and the plugins as
# CMake strips the program.

# The DLLs that FILE imports, by the names it gives them.
function(zd_imports file var)
    execute_process(COMMAND ${ZD_OBJDUMP} -p ${file}
        OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ZD_OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "\tDLL Name: [^\n]+" names "${dump}")
    list(TRANSFORM names REPLACE "\tDLL Name: " "")
    set(${var} ${names} PARENT_SCOPE)
endfunction()

# Every DLL of the folders, by its lowercased name.
foreach(dir ${ZD_DLL_DIRS})
    file(GLOB dlls ${dir}/*.dll)
    foreach(dll ${dlls})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} lower)
        if(NOT DEFINED found_${lower})
            set(found_${lower} ${dll})
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE queue ${ZD_PACKAGE_DIR}/*.exe ${ZD_PACKAGE_DIR}/*.dll)
foreach(file ${queue})
    get_filename_component(name ${file} NAME)
    string(TOLOWER ${name} lower)
    set(seen_${lower} ON)
endforeach()
while(queue)
    list(POP_FRONT queue file)
    zd_imports(${file} imports)
    foreach(name ${imports})
        string(TOLOWER ${name} lower)
        if(seen_${lower} OR NOT DEFINED found_${lower})
            continue()
        endif()
        set(seen_${lower} ON)
        get_filename_component(source_name ${found_${lower}} NAME)
        set(copy ${ZD_PACKAGE_DIR}/${source_name})
        message(STATUS "Installing: ${copy}")
        file(COPY_FILE ${found_${lower}} ${copy})
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${copy})
        list(APPEND queue ${copy})
    endforeach()
endwhile()

if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE binaries ${ZD_PACKAGE_DIR}/*.exe ${ZD_PACKAGE_DIR}/*.dll)
    foreach(file ${binaries})
        execute_process(COMMAND ${ZD_STRIP} ${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
