// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux and the other POSIX systems: a FIFO with the smallest pipe buffer,
// so that a reader that stops stalls the writer within a tenth of a second.
#include "stallingdevice.h"

#include "wav.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

struct StallingDevice::Reader {
    QString path;
    int fd = -1;
    std::atomic<Mode> mode{Reading};
    std::thread thread;
    std::mutex mutex;
    QByteArray received;

    void read() {
        char buffer[4096];
        while (mode != Closed) {
            if (mode == Stalled) {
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
            std::lock_guard lock(mutex);
            received.append(buffer, n);
        }
        ::close(fd);
    }
};

StallingDevice::StallingDevice(const QString& folder, const QString& name)
    : m_reader(std::make_unique<Reader>()) {
    m_reader->path = QDir(folder).filePath(name);
    const QByteArray path = QFile::encodeName(m_reader->path);
    if (mkfifo(path.constData(), 0600) != 0)
        return;
    m_reader->fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (m_reader->fd < 0)
        return;
    fcntl(m_reader->fd, F_SETPIPE_SZ, 4096);
    m_reader->thread = std::thread([reader = m_reader.get()] { reader->read(); });
}

StallingDevice::~StallingDevice() {
    m_reader->mode = Closed;
    if (m_reader->thread.joinable())
        m_reader->thread.join();
}

bool StallingDevice::made() const {
    return m_reader->thread.joinable();
}

QString StallingDevice::path() const {
    return m_reader->path;
}

void StallingDevice::set(Mode mode) {
    m_reader->mode = mode;
}

QByteArray StallingDevice::received() {
    std::lock_guard lock(m_reader->mutex);
    return m_reader->received;
}

void useDeviceAt(const QString& path) {
    useDiskDevice(path);
}

// A reader that closes the FIFO makes SDL's next write fail, which SDL takes
// for a lost device; without this the write's SIGPIPE ends the test.
void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}
