// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows: its audio (WASAPI, which SDL reports through its own log) prints
// nothing by itself.
#include "audiosystem.h"

void quietAudioLibraries() {}
