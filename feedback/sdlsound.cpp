// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "sdlsound.h"

#include <QDir>
#include <QFile>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

namespace {

// The device format every cue is converted to. 512 frames a buffer keeps the
// delay between a cue's last sample and SoundCue's return near 12 ms.
constexpr int deviceRate = 44100;
constexpr SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
constexpr Uint8 deviceChannels = 1;
constexpr Uint16 deviceFrames = 512;

using namespace std::chrono_literals;
// After a failed reopen, the next try.
constexpr auto retryInterval = 3s;
// A reopened device that takes no buffer for this long has stalled too; a
// working one takes one every 12 ms.
constexpr auto trialGap = 250ms;
constexpr auto pollStep = 50ms;
constexpr auto closeLimit = 500ms;

// alsa-lib reports a missing sound card on stderr; a game without sound says
// nothing about it.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void quietSdl(void*, int, SDL_LogPriority, const char*) {}

} // namespace

SdlSound::SdlSound(QString soundsFolder)
    : m_folder(std::move(soundsFolder)) {}

SdlSound::~SdlSound() {
    if (m_state == State::Closed || m_state == State::NoAudio)
        return;
    // Closing joins SDL's audio thread, and quitting closes the devices given
    // up on as well: a stalled one holds its thread in a write that may never
    // return. The program waits half a second for that at most.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> closed = done->get_future();
    std::thread([device = m_state == State::Open ? m_device : 0, done] {
        if (device != 0)
            SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
        done->set_value();
    }).detach();
    closed.wait_for(closeLimit);
}

void SdlSound::prepare() {
    ready();
    // prepare() is called on a worker thread that ends right after, and SDL
    // frees its per-thread data (the last error's text) itself only on the
    // threads it starts.
    SDL_TLSCleanup();
}

bool SdlSound::ready() {
    switch (m_state) {
    case State::NoAudio:
        return false;
    case State::Closed:
        snd_lib_error_set_handler(quietAlsa);
        SDL_LogSetOutputFunction(quietSdl, nullptr);
        // Without this SDL takes over SIGINT and SIGTERM and the program would
        // no longer end on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zembra Dazod");
        SDL_SetMainReady();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_state = State::NoAudio;
            return false;
        }
        return openDevice();
    case State::Open:
        if (SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_STOPPED)
            return true;
        // SDL found the device gone. Its thread no longer writes to it, so
        // closing it does not wait.
        SDL_CloseAudioDevice(m_device);
        m_reopened = true;
        return openDevice();
    case State::Lost:
        if (Clock::now() < m_retryAt)
            return false;
        m_reopened = true;
        return openDevice();
    }
    return false;
}

bool SdlSound::openDevice() {
    SDL_AudioSpec want{};
    want.freq = deviceRate;
    want.format = deviceFormat;
    want.channels = deviceChannels;
    want.samples = deviceFrames;
    want.callback = &SdlSound::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        lose(retryInterval);
        return false;
    }
    m_silence = have.silence;
    m_bytesPerSecond = deviceRate * deviceChannels * int(SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    m_state = State::Open;
    return true;
}

void SdlSound::lose(Clock::duration retryIn) {
    // A stalled device is left open and paused, not closed: closing would
    // wait for its thread, which may never come back from the device. The
    // audio system closes it at the end of the run.
    m_device = 0;
    m_state = State::Lost;
    m_retryAt = Clock::now() + retryIn;
}

const std::vector<std::uint8_t>* SdlSound::load(const QString& fileName) {
    if (auto it = m_cues.find(fileName); it != m_cues.end())
        return &it->second;

    QFile file(QDir(m_folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &data, &length))
        return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, deviceFormat, deviceChannels,
                          deviceRate) < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    std::vector<std::uint8_t> pcm(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(pcm.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = pcm.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return nullptr;
    pcm.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    return &m_cues.emplace(fileName, std::move(pcm)).first->second;
}

void SdlSound::SoundCue(const QString& fileName) {
    if (!ready())
        return;
    const std::vector<std::uint8_t>* pcm = load(fileName);
    if (!pcm || pcm->empty())
        return;
    if (play(*pcm)) {
        m_reopened = false;
        return;
    }
    // The first stall of a device gets a new device at the next cue; a
    // reopened device that stalls too is tried again only after a while.
    lose(m_reopened ? retryInterval : Clock::duration::zero());
}

bool SdlSound::play(const std::vector<std::uint8_t>& pcm) {
    {
        std::lock_guard lock(m_mutex);
        m_playing = pcm.data();
        m_left = pcm.size();
        m_drained = false;
    }
    // Never (un)pause while holding m_mutex: SDL takes the device's lock,
    // which the audio thread holds while it waits for m_mutex in fill().
    SDL_PauseAudioDevice(m_device, 0);
    bool drained = false;
    {
        // A stalled audio thread must not freeze the game: give up a second
        // after the cue should have ended, or, on a reopened device, as soon
        // as it stops taking buffers.
        const auto cue =
            std::chrono::milliseconds(1000 * pcm.size() / std::size_t(m_bytesPerSecond));
        const auto limit = Clock::now() + cue + std::chrono::seconds(1);
        std::unique_lock lock(m_mutex);
        std::uint64_t taken = m_buffers;
        auto progress = Clock::now();
        while (!m_drained) {
            const auto now = Clock::now();
            if (now >= limit || (m_reopened && now - progress >= trialGap))
                break;
            m_done.wait_for(lock, std::min<Clock::duration>(limit - now, pollStep));
            if (m_buffers != taken) {
                taken = m_buffers;
                progress = Clock::now();
            }
        }
        drained = m_drained;
        m_playing = nullptr;
        m_left = 0;
    }
    SDL_PauseAudioDevice(m_device, 1);
    return drained;
}

// On SDL's audio thread. The thread fills a buffer, hands it to the device,
// waits for the device, then asks for the next one: so the first call after
// the last sample went out means that sample has reached the device.
void SdlSound::fill(void* self, std::uint8_t* stream, int length) {
    auto& sound = *static_cast<SdlSound*>(self);
    std::lock_guard lock(sound.m_mutex);
    ++sound.m_buffers;
    const bool ended = sound.m_playing && sound.m_left == 0;
    const std::size_t n = std::min(std::size_t(length), sound.m_left);
    if (n > 0) {
        std::memcpy(stream, sound.m_playing, n);
        sound.m_playing += n;
        sound.m_left -= n;
    }
    std::memset(stream + n, sound.m_silence, std::size_t(length) - n);
    if (ended && !sound.m_drained) {
        sound.m_drained = true;
        sound.m_done.notify_one();
    }
}
