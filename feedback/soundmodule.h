// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The sound module's entry point, as the module defines it and the program
// looks it up: the one place both take it from.

#include "feedback.h"

#include <QString>
#include <QtGlobal>

// A new sound service playing from the folder. The service and its code stay
// loaded for the rest of the run (SDL's audio thread calls into it).
extern "C" {
using MakeSound = SoundService*(const QString& soundsFolder);
Q_DECL_EXPORT MakeSound zdMakeSound;
}

// The name the program resolves: the name of the function above.
constexpr const char makeSoundSymbol[] = "zdMakeSound";
