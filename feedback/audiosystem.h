// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Keeps the platform's own audio libraries, which SDL loads beneath it, from
// printing their complaints: a game without sound says nothing about it.
// Each platform has a file of its own (audiosystem_alsa.cpp,
// audiosystem_none.cpp), which CMake chooses.
void quietAudioLibraries();
