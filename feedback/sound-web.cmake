# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The browser's sound: SDL2's Web Audio driver on the page's one thread,
# linked into the page (there is no module to load). Included from
# feedback/CMakeLists.txt.
target_sources(feedback PRIVATE websound.cpp websound.h cue.cpp cue.h cuemargin.h)
# Public: websound.h, which the program's sound_web.cpp includes, includes
# SDL.h, which must be the SDK's SDL2. Without the SDK's headers emcc finds
# its own: SDL 1's in emscripten 3.1.6, an #error in 3.1.69.
target_link_libraries(feedback PUBLIC SDL2::SDL2-static)
