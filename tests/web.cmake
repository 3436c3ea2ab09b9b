# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's build: the game core's tests, built for WebAssembly and run
# under node (the build's emulator), their results read as any test
# program's. They link the rules and GoogleTest, no Qt. The rest of the
# tests need a desktop, or play the page in Chromium from the Linux build
# (ZD_WEB_BUILD, linux.cmake). Included from tests/CMakeLists.txt.
foreach(test ${zd_core_tests})
    # The tests check what the core throws, so they catch exceptions.
    target_compile_options(${test} PRIVATE "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
    # A module that makes an instance when asked (cmake/node-run asks),
    # with catching on at the link too, and memory that grows as a test
    # asks (a list of 48 MiB, the soak's thousand games' log).
    target_link_options(${test} PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s EXIT_RUNTIME=1"
                                        "SHELL:-s MODULARIZE=1" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
                                        "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
endforeach()
# GoogleTest's own code throws and catches as the tests' does.
foreach(target gtest gtest_main)
    target_compile_options(${target} PRIVATE "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
endforeach()
