// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux and the other POSIX systems.
#include "soundfixtures.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// SDL writes the file through stdio, whose buffer is the file system's block.
qsizetype heldBackBy(const QString& deviceFile) {
    struct stat info = {};
    if (::stat(QFile::encodeName(deviceFile).constData(), &info) != 0)
        return 0;
    return info.st_blksize;
}

// The loader blocks reading a FIFO, as it would on a hung file system or
// device.
HungModule::HungModule(const QString& folder)
    : m_path(QDir(folder).filePath("hung.so")) {
    m_made = mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
}

// Lets the loader go: it reads an empty file and refuses it. Left blocked, it
// would hold the loader's lock at exit. Never blocks: with no reader the open
// fails, and there is nothing to let go.
HungModule::~HungModule() {
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}
