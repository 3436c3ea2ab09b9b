// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Checks from outside that a program played a cue whole to a sound server's
// sink: waits until the sink's recording (as tests/sound_server.sh writes it)
// holds the WAV file's samples, from the given byte of the recording on.
// Usage: heard_cue RECORDING FROM_BYTE SECONDS CUE_WAV
// Exits 0 once the cue is heard; else 1, saying what of it was heard.
#include "heard.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

QByteArray recordingFrom(const QString& path, qint64 from) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
        return {};
    return f.readAll();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: heard_cue RECORDING FROM_BYTE SECONDS CUE_WAV\n");
        return 2;
    }
    const QString recordingPath = QString::fromLocal8Bit(argv[1]);
    const qint64 from = QByteArray(argv[2]).toLongLong();
    const qint64 within = QByteArray(argv[3]).toLongLong() * 1000;
    const QByteArray cue = pcmOf(QString::fromLocal8Bit(argv[4]));
    if (cue.isEmpty()) {
        std::fprintf(stderr, "heard_cue: no samples in %s\n", argv[4]);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray recording;
    Hearing h;
    do {
        recording = recordingFrom(recordingPath, from);
        h = hearing(recording, cue);
        if (h.whole())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (clock.elapsed() < within);
    if (!h.found)
        std::fprintf(stderr, "heard_cue: %s not heard (%lld bytes recorded)\n", argv[4],
                     qlonglong(recording.size()));
    else
        std::fprintf(stderr, "heard_cue: %s heard %.0f to %.0f of %.0f ms, %.1f ms silent\n",
                     argv[4], h.first * 1000.0 / 44100, h.end * 1000.0 / 44100,
                     h.samples * 1000.0 / 44100, h.silence * 1000.0 / 44100);
    return 1;
}
