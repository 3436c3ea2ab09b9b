// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The sound module's entry: the program loads this library at run time and
// makes its sound service here.
#include "sdlsound.h"
#include "soundmodule.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT SoundService* zdMakeSound(const QString& soundsFolder) {
    return new SdlSound(soundsFolder);
}

// The loader calls what it resolves as a MakeSound.
static_assert(std::is_same_v<decltype(zdMakeSound), MakeSound>);
