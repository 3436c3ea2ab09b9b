// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows: a named pipe whose instances take 4096 bytes each, so that a
// reader that stops stalls the writer at once. Every device opened anew on
// it connects to an instance of its own; the reader keeps one listening and
// reads them all.
#include "stallingdevice.h"

#include "wav.h"

#include <QCoreApplication>

#include <thread>
#include <vector>
#include <windows.h>

namespace {

// A new instance of the pipe, listening for a writer.
bool listen(const QString& path, std::vector<HANDLE>& instances) {
    const HANDLE pipe =
        CreateNamedPipeW(reinterpret_cast<const wchar_t*>(path.utf16()), PIPE_ACCESS_INBOUND,
                         PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                         4096, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        return false;
    instances.push_back(pipe);
    return true;
}

} // namespace

StallingDevice::StallingDevice(const QString&, const QString& name)
    : m_path(QStringLiteral("\\\\.\\pipe\\zembra-dazod-%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(name)) {
    std::vector<HANDLE> instances;
    if (!listen(m_path, instances))
        return;
    m_reader = std::thread([this, instances = std::move(instances)]() mutable {
        char buffer[4096];
        while (m_mode != Closed) {
            if (m_mode == Stalled) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            bool any = false;
            for (const HANDLE pipe : instances) {
                DWORD waiting = 0;
                if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0)
                    continue;
                DWORD n = 0;
                if (!ReadFile(pipe, buffer, std::min<DWORD>(waiting, sizeof buffer), &n, nullptr))
                    continue;
                any = true;
                keep(buffer, n);
            }
            // A writer connected to the one listening: another listens.
            DWORD waiting = 0;
            if (PeekNamedPipe(instances.back(), nullptr, 0, nullptr, &waiting, nullptr) ||
                GetLastError() != ERROR_PIPE_LISTENING)
                listen(m_path, instances);
            if (!any)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const HANDLE pipe : instances)
            CloseHandle(pipe);
    });
}

// SDL2 on Windows reads the environment into one buffer, so the disk
// device's delay, read after the file's name, would overwrite that name: the
// device keeps SDL's own delay, a little faster than the sound.
void useDeviceAt(const QString& path) {
    useDiskDevice(path);
    qunsetenv("SDL_DISKAUDIODELAY");
}

// A write to a pipe whose reader is gone fails, and that is all.
void ignoreBrokenPipes() {}
