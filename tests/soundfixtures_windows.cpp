// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows.
#include "soundfixtures.h"

#include "wav.h"

#include <QDir>

// SDL2 on Windows reads the environment into one buffer, so the disk
// device's delay, read after the file's name, overwrites that name: the
// device writes a file named as the delay, in the current folder.
QString diskDeviceFile(const QString&) {
    return QDir::current().filePath(QString::fromLatin1(diskDelayMs));
}

// SDL writes the file straight through WriteFile, with no buffer of its own.
qsizetype heldBackBy(const QString&) {
    return 0;
}
