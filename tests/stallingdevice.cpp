// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// What the devices of both platforms share: the mode the test sets, what the
// reader received, and the end of the reader.
#include "stallingdevice.h"

StallingDevice::~StallingDevice() {
    m_mode = Closed;
    if (m_reader.joinable())
        m_reader.join();
}

bool StallingDevice::made() const {
    return m_reader.joinable();
}

QString StallingDevice::path() const {
    return m_path;
}

void StallingDevice::set(Mode mode) {
    m_mode = mode;
}

QByteArray StallingDevice::received() {
    std::lock_guard lock(m_mutex);
    return m_received;
}

void StallingDevice::keep(const char* data, qsizetype size) {
    std::lock_guard lock(m_mutex);
    m_received.append(data, size);
}
