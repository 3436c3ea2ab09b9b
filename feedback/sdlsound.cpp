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

namespace {

// The device format every cue is converted to. 512 frames a buffer keeps the
// delay between a cue's last sample and SoundCue's return near 12 ms.
constexpr int deviceRate = 44100;
constexpr SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
constexpr Uint8 deviceChannels = 1;
constexpr Uint16 deviceFrames = 512;

// alsa-lib reports a missing sound card on stderr; a game without sound says
// nothing about it.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void quietSdl(void*, int, SDL_LogPriority, const char*) {}

} // namespace

SdlSound::SdlSound(QString soundsFolder)
    : m_folder(std::move(soundsFolder)) {}

SdlSound::~SdlSound() {
    if (m_state == State::Open) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSound::openDevice() {
    if (m_state != State::Closed)
        return m_state == State::Open;
    m_state = State::Failed;

    snd_lib_error_set_handler(quietAlsa);
    SDL_LogSetOutputFunction(quietSdl, nullptr);
    // Without this SDL takes over SIGINT and SIGTERM and the program would no
    // longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zembra Dazod");
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;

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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_silence = have.silence;
    m_bytesPerSecond = deviceRate * deviceChannels * int(SDL_AUDIO_BITSIZE(deviceFormat) / 8);
    m_state = State::Open;
    return true;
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

void SdlSound::prepare() {
    openDevice();
}

void SdlSound::SoundCue(const QString& fileName) {
    if (!openDevice())
        return;
    const std::vector<std::uint8_t>* pcm = load(fileName);
    if (!pcm || pcm->empty())
        return;

    {
        std::lock_guard lock(m_mutex);
        m_playing = pcm->data();
        m_left = pcm->size();
        m_drained = false;
    }
    // Never (un)pause while holding m_mutex: SDL takes the device's lock,
    // which the audio thread holds while it waits for m_mutex in fill().
    SDL_PauseAudioDevice(m_device, 0);
    {
        // A stalled audio thread must not freeze the game: give up a second
        // after the cue should have ended.
        const auto limit =
            std::chrono::milliseconds(1000 + 1000 * pcm->size() / std::size_t(m_bytesPerSecond));
        std::unique_lock lock(m_mutex);
        m_done.wait_for(lock, limit, [this] { return m_drained; });
        m_playing = nullptr;
        m_left = 0;
    }
    SDL_PauseAudioDevice(m_device, 1);
}

// On SDL's audio thread. The thread fills a buffer, hands it to the device,
// waits for the device, then asks for the next one: so the first call after
// the last sample went out means that sample has reached the device.
void SdlSound::fill(void* self, std::uint8_t* stream, int length) {
    auto& sound = *static_cast<SdlSound*>(self);
    std::lock_guard lock(sound.m_mutex);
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
