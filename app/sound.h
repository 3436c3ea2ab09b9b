// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

#include <QString>

#include <memory>

class Faults;

// The platform's sound service, playing the cues of `soundsFolder`: on the
// desktop the one loaded from the sound module beside the program
// (sound.cpp).
std::unique_ptr<SoundService> platformSound(Faults& faults, const QString& soundsFolder);
