// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

#include <QString>

#include <chrono>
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
//
// A device that stalls (its cue not done a second after it should have
// ended) or that SDL reports stopped (unplugged, its sound server gone) is
// replaced by the default device at the next cue. A reopened device must
// take sound at once; if it does not, or it cannot be opened, cues are
// silence until the next try, a few seconds later.
class SdlSound : public SoundService {
public:
    explicit SdlSound(QString soundsFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void SoundCue(const QString& fileName) override;
    // Starts the audio system and opens the device now. Made for a worker
    // thread: SDL's data for the calling thread is freed before it returns.
    void prepare() override;

private:
    using Clock = std::chrono::steady_clock;

    bool ready();
    bool openDevice();
    void lose(Clock::duration retryIn);
    bool play(const std::vector<std::uint8_t>& pcm);
    const std::vector<std::uint8_t>* load(const QString& fileName);
    static void fill(void* self, std::uint8_t* stream, int length);

    QString m_folder;
    // Lost: the device stalled, failed to open or went away; the next try
    // is at m_retryAt. NoAudio: SDL's audio could not start at all.
    enum class State { Closed, Open, Lost, NoAudio } m_state = State::Closed;
    std::uint32_t m_device = 0;
    bool m_reopened = false; // on trial: a reopened device that has not yet played a cue
    Clock::time_point m_retryAt;
    std::uint8_t m_silence = 0;
    int m_bytesPerSecond = 0;
    std::map<QString, std::vector<std::uint8_t>> m_cues;

    // Shared with the audio thread's callback.
    std::mutex m_mutex;
    std::condition_variable m_done;
    const std::uint8_t* m_playing = nullptr;
    std::size_t m_left = 0;
    bool m_drained = false;
    std::uint64_t m_buffers = 0; // buffers the device has taken
};
