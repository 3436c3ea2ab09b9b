// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Where the audio beneath SDL prints nothing by itself (Windows' WASAPI,
// which SDL reports through its own log): nothing to quiet.
#include "audiosystem.h"

void quietAudioLibraries() {}
