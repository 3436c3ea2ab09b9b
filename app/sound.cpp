// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The desktop: the SDL2 sound service, loaded from its module when a game
// starts.
#include "sound.h"

#include "modulesound.h"

#include <QCoreApplication>

std::unique_ptr<SoundService> platformSound(Faults& faults, const QString& soundsFolder) {
    return std::make_unique<ModuleSound>(
        faults, QCoreApplication::applicationDirPath() + QStringLiteral("/" ZD_SOUND_MODULE),
        soundsFolder);
}
