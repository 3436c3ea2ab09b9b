// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// A sound device for test_lostdevice that SDL's disk driver writes into,
// whose reader can stop reading while keeping it open (a stalled device:
// SDL's audio thread blocks in its write), resume, or let go of it (a device
// that is gone: SDL's next write fails, and SDL reports it stopped). A FIFO
// on Linux, a named pipe on Windows, each in a file of its own
// (stallingdevice_posix.cpp, stallingdevice_windows.cpp).

#include <QByteArray>
#include <QString>

#include <memory>

class StallingDevice {
public:
    enum Mode { Reading, Stalled, Closed };

    // The device `name`; where it is made, the platform says.
    StallingDevice(const QString& folder, const QString& name);
    ~StallingDevice();
    StallingDevice(const StallingDevice&) = delete;
    StallingDevice& operator=(const StallingDevice&) = delete;

    bool made() const;
    QString path() const;
    void set(Mode mode);
    QByteArray received();

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

// Makes SDL's disk driver write to `path`, at the device's pace where it
// can (wav.h's useDiskDevice).
void useDeviceAt(const QString& path);

// Whatever the platform does to a writer whose reader is gone, beyond the
// failed write.
void ignoreBrokenPipes();
