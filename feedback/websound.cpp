// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "websound.h"

#include "cue.h"
#include "faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimerEvent>

#include <emscripten.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How often the wait looks whether the cue has ended: well under the time
// Web Audio takes to play one of SDL's buffers.
constexpr int pollMilliseconds = 10;

// Whether the page is suspended already (a message's exec() is waiting):
// asyncify holds one suspension at a time.
// (JavaScript, which clang-format would take for C++)
// clang-format off
EM_JS(int, zd_suspended, (), {
    return typeof Asyncify !== 'undefined' && Asyncify.currData ? 1 : 0;
});

// Whether the browser lets the page play: its audio context runs once the
// player has pressed a key or clicked.
EM_JS(int, zd_audio_running, (), {
    const sdl = Module['SDL2'];
    return sdl && sdl.audioContext && sdl.audioContext.state === 'running' ? 1 : 0;
});
// clang-format on

// On the page's thread, between the page's own turns: Web Audio's callback
// asks SDL for the next buffer, and SDL asks this.
void fill(void* userdata, std::uint8_t* stream, int length) {
    auto& line = *static_cast<WebSound::Line*>(userdata);
    const bool ended = line.playing && line.left == 0;
    cue::fillBuffer(stream, length, line.playing, line.left, line.silence);
    if (ended)
        line.ended = true;
}

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

WebSound::WebSound(Faults& faults, QString soundsFolder)
    : m_folder(std::move(soundsFolder)) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetMainReady();
    filterGuarded(faults, QCoreApplication::instance(),
                  [this](QObject* watched, QEvent* event) { return filter(watched, event); });
}

WebSound::~WebSound() {
    if (m_audioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WebSound::prepare() {
    ready();
}

bool WebSound::ready() {
    if (m_device != 0)
        return true;
    if (!m_audioUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_audioUp = true;
    }
    SDL_AudioSpec want{};
    want.freq = cue::deviceRate;
    want.format = cue::deviceFormat;
    want.channels = cue::deviceChannels;
    want.samples = cue::deviceFrames;
    want.callback = fill;
    want.userdata = &m_line;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    m_line.silence = have.silence;
    return m_device != 0;
}

const std::vector<std::uint8_t>* WebSound::load(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    if (auto it = m_cues.find(name); it != m_cues.end())
        return &it->second;
    auto pcm = cue::load(name);
    if (!pcm)
        return nullptr;
    return &m_cues.emplace(name, std::move(*pcm)).first->second;
}

void WebSound::SoundCue(std::u32string_view fileName) {
    if (m_playing || zd_suspended() || !zd_audio_running() || !ready())
        return;
    const std::vector<std::uint8_t>* pcm = load(
        QDir(m_folder).filePath(QString::fromUcs4(fileName.data(), qsizetype(fileName.size()))));
    if (!pcm || pcm->empty())
        return;
    const auto giveUpAt = Clock::now() +
                          std::chrono::milliseconds(1000 * pcm->size() / cue::bytesPerSecond) +
                          cue::cueMargin;
    m_line = Line{pcm->data(), pcm->size(), false, m_line.silence};
    m_playing = true;
    SDL_PauseAudioDevice(m_device, 0);
    while (!m_line.ended && Clock::now() < giveUpAt)
        emscripten_sleep(pollMilliseconds);
    SDL_PauseAudioDevice(m_device, 1);
    m_line.playing = nullptr;
    m_line.left = 0;
    m_playing = false;
    // The timers that came due during the cue, late, once each.
    auto due = std::move(m_dueTimers);
    m_dueTimers.clear();
    for (const auto& [receiver, id] : due)
        if (receiver)
            QCoreApplication::postEvent(receiver, new QTimerEvent(id));
}

bool WebSound::filter(QObject* watched, QEvent* event) {
    if (!m_playing)
        return false;
    if (event->type() == QEvent::Timer) {
        const std::pair<QPointer<QObject>, int> timer{watched,
                                                      static_cast<QTimerEvent*>(event)->timerId()};
        if (std::find(m_dueTimers.begin(), m_dueTimers.end(), timer) == m_dueTimers.end())
            m_dueTimers.push_back(timer);
        return true;
    }
    return isInput(event->type());
}
