// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux and the other POSIX systems: a FIFO with the smallest pipe buffer,
// so that a reader that stops stalls the writer within a tenth of a second.
#include "stallingdevice.h"

#include "wav.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

StallingDevice::StallingDevice(const QString& folder, const QString& name)
    : m_path(QDir(folder).filePath(name)) {
    const QByteArray path = QFile::encodeName(m_path);
    if (mkfifo(path.constData(), 0600) != 0)
        return;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return;
    fcntl(fd, F_SETPIPE_SZ, 4096);
    m_reader = std::thread([this, fd] {
        char buffer[4096];
        while (m_mode != Closed) {
            if (m_mode == Stalled) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0)
                continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) { // no writer (yet)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            keep(buffer, n);
        }
        ::close(fd);
    });
}

void useDeviceAt(const QString& path) {
    useDiskDevice(path);
}

// A reader that closes the FIFO makes SDL's next write fail, which SDL takes
// for a lost device; without this the write's SIGPIPE ends the test.
void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}
