// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux: alsa-lib reports a missing sound card on stderr.
#include "audiosystem.h"

#include <alsa/asoundlib.h>

namespace {
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
} // namespace

void quietAudioLibraries() {
    snd_lib_error_set_handler(quietAlsa);
}
