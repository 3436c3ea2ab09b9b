// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "cuemargin.h"
#include "feedback.h"
#include "soundworker.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>

// Sound cues through SDL's audio. SoundCue plays a WAV file from the sounds
// folder to its end and only then returns; but the window thread that calls
// it never calls SDL. A sound worker thread of the service's own does all of
// it (starting the audio system, opening, playing, closing), and SoundCue
// waits for it the cue's length and a little more at most, whatever SDL
// does meanwhile. A cue that comes while the worker is still busy (inside a
// device that does not answer) is silence at once.
//
// The audio system is started by prepare() or the first cue, and the device
// kept open for the rest of the run: starting it has SDL find its driver and
// reach the sound server each time. Each file is decoded and converted to the device's format
// once and kept. A missing or broken file, or no audio device at all, is
// silence: SoundCue returns at once and nothing is printed.
//
// A device that stalls (takes no sound for a moment) is left open and a new
// one opened at the next cue, which waits for that open no longer than the
// stall took to show: beside a stalled device the open most likely waits on
// the same stalled server, and the cue is then silence. One that SDL reports
// stopped (unplugged, its sound server gone), a stalled one whose server has
// gone by the next cue, or one that cannot be opened, has the audio system
// started again at the next cue, so that SDL looks for a sound server
// afresh. SDL3, which shows a server gone in neither way, has it started
// again at once when a device stalls. Nothing is retried between cues.
class SdlSound : public SoundService {
public:
    explicit SdlSound(QString soundsFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void SoundCue(std::u32string_view fileName) override;
    // Has the worker start the audio system and open the device now; returns
    // at once.
    void prepare() override;

private:
    using Clock = std::chrono::steady_clock;

    void post(SoundRequests::Kind kind, const QString& path, Clock::duration wait);
    std::optional<Clock::duration> lengthOf(const QString& path);

    QString m_folder;
    std::map<QString, Clock::duration> m_lengths;
    std::uint64_t m_serial = 0;
    std::shared_ptr<SoundRequests> m_requests;
    std::thread m_worker;
};
