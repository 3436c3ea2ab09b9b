// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux and the other POSIX systems.
#include "soundfixtures.h"

#include <QFile>

#include <sys/stat.h>

QString diskDeviceFile(const QString& wanted) {
    return wanted;
}

// SDL writes the file through stdio, whose buffer is the file system's block.
qsizetype heldBackBy(const QString& deviceFile) {
    struct stat info = {};
    if (::stat(QFile::encodeName(deviceFile).constData(), &info) != 0)
        return 0;
    return info.st_blksize;
}
