# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's build: the game core's tests, built for WebAssembly and run
# under node (the build's emulator) on the machine's own files, their results
# read as any test program's. The rest of the tests need a desktop, or play
# the page in Chromium from the Linux build (ZD_WEB_BUILD, linux.cmake).
# Included from tests/CMakeLists.txt.
# The tests check what the core throws: they catch exceptions, where Qt
# links every program with catching off (any throw would end the test). Qt's
# own code is built without it, and an exception only passes through it.
# (The page itself keeps Qt's choice: built with catching on, with Debian's
# emscripten 3.1.6, it faulted, "memory access out of bounds", as its last
# message closed. This build's program is not the page scripts/web packs.)
get_target_property(zd_qt_link Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM zd_qt_link REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${zd_qt_link}")
foreach(test test_options test_deal test_game test_wordlist)
    target_compile_options(${test} PRIVATE "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
    # Node reaches the machine's files (NODERAWFS), where the fixtures are.
    # A module that makes an instance when asked (cmake/node-run asks), and
    # catching on at the link too: Qt 6.4 links every program so (the first
    # from its platform's options, the second as changed above); Qt 6.8
    # leaves both to the finalizing of a Qt program, which these are not.
    target_link_options(${test} PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node"
                                        "SHELL:-s EXIT_RUNTIME=1" "SHELL:-s MODULARIZE=1"
                                        "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
    # Qt 6.8's Core calls into JavaScript through embind (6.4's did not),
    # which that finalizing links too.
    target_link_libraries(${test} PRIVATE embind)
endforeach()
