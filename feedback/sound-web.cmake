# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's sound: SDL2's Web Audio driver on the page's one thread,
# linked into the page (there is no module to load). Included from
# feedback/CMakeLists.txt.
target_sources(feedback PRIVATE websound.cpp websound.h cue.cpp cue.h cuemargin.h)
target_link_libraries(feedback PRIVATE SDL2::SDL2-static)
