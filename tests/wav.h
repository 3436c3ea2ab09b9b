// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What the sound tests compare with what reached SDL's disk device.

// The device both sound tests open: 44.1 kHz, 16-bit, mono.
constexpr double bytesPerSecond = 44100 * 2;

// The PCM samples of a WAV file: the body of its "data" chunk.
inline QByteArray pcmOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wav = f.readAll();
    const qsizetype at = wav.indexOf("data");
    if (at < 0)
        return {};
    const auto* size = reinterpret_cast<const uchar*>(wav.constData() + at + 4);
    const qsizetype length = size[0] | size[1] << 8 | size[2] << 16 | qsizetype(size[3]) << 24;
    return wav.mid(at + 8, length);
}
