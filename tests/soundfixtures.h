// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// What the sound test needs of the platform, each platform's in a file of
// its own (soundfixtures_posix.cpp, soundfixtures_windows.cpp).

#include <QString>

// The file SDL's disk device writes when useDiskDevice (wav.h) names
// `wanted`.
QString diskDeviceFile(const QString& wanted);

// How many bytes SDL's disk device may have written that its file does not
// show yet.
qsizetype heldBackBy(const QString& deviceFile);
