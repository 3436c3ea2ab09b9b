// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <QtGlobal>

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

// SDL3 (under sdl2-compat) writes a mono device as stereo: each sample twice.
inline QByteArray stereoOf(const QByteArray& mono) {
    QByteArray both;
    both.reserve(mono.size() * 2);
    for (qsizetype at = 0; at + 1 < mono.size(); at += 2)
        both.append(mono.mid(at, 2)).append(mono.mid(at, 2));
    return both;
}

// The audio driver SDL is to use, under SDL2's name and SDL3's: sdl2-compat
// passes the SDL2 names on to SDL3 only as SDL starts.
inline void useAudioDriver(const char* name) {
    qputenv("SDL_AUDIODRIVER", name);
    qputenv("SDL_AUDIO_DRIVER", name);
}

// SDL2 waits a whole number of milliseconds a buffer; 46 for the sound
// service's 2048 frames would run 1% faster than the sound, 47 keeps it at
// or below.
inline constexpr char diskDelayMs[] = "47";

// SDL's disk driver, which writes what the device plays into a file at the
// device's pace.
inline void useDiskDevice(const QString& file) {
    useAudioDriver("disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    qputenv("SDL_AUDIO_DISK_OUTPUT_FILE", QFile::encodeName(file));
    // SDL3 keeps the sound's own pace at a time scale of 1.
    qputenv("SDL_DISKAUDIODELAY", diskDelayMs);
    qputenv("SDL_AUDIO_DISK_TIMESCALE", "1");
}
