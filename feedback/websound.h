// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

class Faults;

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Sound cues in the browser, through SDL's Web Audio driver, on the page's
// one thread: there is no thread to hand SDL to, and no module to load (the
// page is one program). SoundCue plays a WAV file from the sounds folder to
// its end and only then returns, as on the desktop: it hands the page back to
// the browser (asyncify) in short sleeps, during which Web Audio asks SDL for
// the cue's samples, and returns once the last has been taken or the cue's
// length and `cueMargin` have passed, whichever is first.
//
// While it waits, nothing of the game may run: the browser still calls into
// the page, and a key or a clock tick handled then would answer, or open a
// message, inside the cue (where the desktop's window thread is simply
// busy). So the player's input during a cue is dropped, and the timer events
// that come due are delivered once it has ended, as a busy desktop delivers
// them late. Browsers start a page's audio only after the player's first key
// or click; until then, and wherever the page is already suspended in a
// message (asyncify has one level), a cue is silence at once.
class WebSound : public SoundService {
public:
    // What its filter of the application's events runs reports its errors to
    // `faults`.
    WebSound(Faults& faults, QString soundsFolder);
    ~WebSound() override;
    WebSound(const WebSound&) = delete;
    WebSound& operator=(const WebSound&) = delete;

    void SoundCue(std::u32string_view fileName) override;
    void prepare() override;

    // What SDL's callback plays from; the page has one thread, so it needs
    // no lock.
    struct Line {
        const std::uint8_t* playing = nullptr;
        std::size_t left = 0;
        bool ended = false; // the buffer after the cue's last sample was asked for
        std::uint8_t silence = 0;
    };

private:
    bool filter(QObject* watched, QEvent* event);
    bool ready();
    const std::vector<std::uint8_t>* load(const QString& path);

    QString m_folder;
    bool m_audioUp = false;
    SDL_AudioDeviceID m_device = 0;
    Line m_line;
    std::map<std::string, std::vector<std::uint8_t>> m_cues;
    bool m_playing = false;
    std::vector<std::pair<QPointer<QObject>, int>> m_dueTimers; // each once
};
