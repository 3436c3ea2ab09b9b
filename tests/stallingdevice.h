// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// A sound device for test_lostdevice that SDL's disk driver writes into,
// whose reader can stop reading while keeping it open (a stalled device:
// SDL's audio thread blocks in its write), resume, or let go of it (a device
// that is gone: SDL's next write fails, and SDL reports it stopped). A FIFO
// on Linux, a named pipe on Windows, each in a file of its own
// (stallingdevice_posix.cpp, stallingdevice_windows.cpp); what they share is
// in stallingdevice.cpp.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

class StallingDevice {
public:
    enum Mode { Reading, Stalled, Closed };

    // The device `name`; where it is made, the platform says. Its
    // constructor makes it and starts the reader, which reads in the
    // platform's way until the mode is Closed, then lets go of it.
    StallingDevice(const QString& folder, const QString& name);
    ~StallingDevice();
    StallingDevice(const StallingDevice&) = delete;
    StallingDevice& operator=(const StallingDevice&) = delete;

    bool made() const;
    QString path() const;
    void set(Mode mode);
    QByteArray received();

private:
    // What the reader read.
    void keep(const char* data, qsizetype size);

    QString m_path;
    std::atomic<Mode> m_mode{Reading};
    std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_reader;
};

// Makes SDL's disk driver write to `path`, at the device's pace where it
// can (wav.h's useDiskDevice).
void useDeviceAt(const QString& path);

// Whatever the platform does to a writer whose reader is gone, beyond the
// failed write.
void ignoreBrokenPipes();
