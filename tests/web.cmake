# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's build: the game core's tests, built for WebAssembly and run
# under node (the build's emulator) on the machine's own files, their results
# read as any test program's. The rest of the tests need a desktop, or play
# the page in Chromium from the Linux build (ZD_WEB_BUILD, linux.cmake).
# Included from tests/CMakeLists.txt.
foreach(test test_options test_deal test_game test_wordlist)
    # Node reaches the machine's files (NODERAWFS), where the fixtures are.
    target_link_options(${test} PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node"
                                        "SHELL:-s EXIT_RUNTIME=1")
endforeach()
