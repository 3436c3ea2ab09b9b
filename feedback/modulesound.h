// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

#include <QString>
#include <QTimer>

#include <future>
#include <memory>
#include <thread>

class Faults;

// The sound service, loaded at run time from the sound module, a shared
// library of ours that links SDL2. The program itself links neither SDL2 nor
// the audio stack under it (PulseAudio, ALSA, codecs), so they cost nothing
// until a game starts. prepare() loads the module and opens the device on a
// worker thread, starting a moment later, once the game window has been
// drawn: begun at once, the load held up the first word (the dynamic
// loader's lock, held for the whole load, while Qt loads plugins for the
// game window). A cue before then starts the load at once; a cue waits a
// second at most for it. A missing module, a missing SDL2 or no device at all
// is silence.
class ModuleSound : public SoundService {
public:
    // What the delayed start runs reports its errors to `faults`.
    ModuleSound(Faults& faults, QString modulePath, QString soundsFolder);
    ~ModuleSound() override;
    ModuleSound(const ModuleSound&) = delete;
    ModuleSound& operator=(const ModuleSound&) = delete;

    void prepare() override;
    void SoundCue(std::u32string_view fileName) override;

private:
    void load();

    QString m_module;
    QString m_folder;
    std::future<std::unique_ptr<SoundService>> m_loading;
    std::thread m_loader;
    bool m_waitedOut = false; // a cue has waited the whole limit for the load
    std::unique_ptr<SoundService> m_sound;
    QTimer m_start;
};
