// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The sound module's entry: the program loads this library at run time and
// makes its sound service here.
#include "modulesound.h"
#include "sdlsound.h"

extern "C" Q_DECL_EXPORT SoundService* zdMakeSound(const QString& soundsFolder) {
    return new SdlSound(soundsFolder);
}
