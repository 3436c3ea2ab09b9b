# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser, built with Debian's emscripten alone (emcmake, or the preset
# web's toolchain file): the page of the web's own elements (page/) over the
# rules, with no Qt and no SDL. What the build chooses there, and its
# installation, the page's folder. Included once from the top-level
# CMakeLists.txt, which picks this file or another platform's.
set(ZD_ROOMS page)
set(ZD_SYSTEM web)

# Debian's emcc runs node, which must find Debian's JavaScript modules (the
# machine's node may not be Debian's), and python3, which must be Debian's:
# every compile and link of the build runs so, whichever shell builds it.
set(zd_emcc_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3)
set(CMAKE_CXX_COMPILER_LAUNCHER ${zd_emcc_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${zd_emcc_env})

# The tests built for WebAssembly run under node (cmake/node-run).
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/node-run)

# The page is one folder.
set(ZD_PROGRAM_DIR .)

# zd_platform_install(): the page's folder and its zip.
macro(zd_platform_install)
    include(${PROJECT_SOURCE_DIR}/cmake/install-web.cmake)
endmacro()
