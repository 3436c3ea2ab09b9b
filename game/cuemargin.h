// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace cue {

// How much longer than its cue a sound service's SoundCue waits at most: a
// cue's end is reported a device buffer or two (deviceFrames, cue.h) after
// its last sample, and a device just opened starts late. With the rules,
// since every sound service holds to it, the page's too.
inline constexpr std::chrono::milliseconds cueMargin{200};

} // namespace cue
