// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

// Sound cues through SDL2's audio. SoundCue plays a WAV file from the sounds
// folder to its end and only then returns, on the calling (UI) thread.
//
// The audio system is started by prepare() or the first cue, and is
// kept open for the rest of the run: starting and stopping it costs about
// 100 ms a time. Each file is decoded and converted to the device's format
// once and kept. A missing or broken file, or no audio device at all, is
// silence: SoundCue returns at once and nothing is printed.
class SdlSound : public SoundService {
public:
    explicit SdlSound(QString soundsFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void SoundCue(const QString& fileName) override;
    // Starts the audio system and opens the device now, on this thread.
    void prepare() override;

private:
    bool openDevice();
    const std::vector<std::uint8_t>* load(const QString& fileName);
    static void fill(void* self, std::uint8_t* stream, int length);

    QString m_folder;
    enum class State { Closed, Open, Failed } m_state = State::Closed;
    std::uint32_t m_device = 0;
    std::uint8_t m_silence = 0;
    int m_bytesPerSecond = 0;
    std::map<QString, std::vector<std::uint8_t>> m_cues;

    // Shared with the audio thread's callback.
    std::mutex m_mutex;
    std::condition_variable m_done;
    const std::uint8_t* m_playing = nullptr;
    std::size_t m_left = 0;
    bool m_drained = false;
};
