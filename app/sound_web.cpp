// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: the SDL2 sound service on the page's thread, linked in.
#include "sound.h"

#include "websound.h"

std::unique_ptr<SoundService> platformSound(Faults& faults, const QString& soundsFolder) {
    return std::make_unique<WebSound>(faults, soundsFolder);
}
