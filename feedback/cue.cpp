// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "cue.h"

#include <algorithm>
#include <cstring>

namespace cue {

void fillBuffer(std::uint8_t* stream, int length, const std::uint8_t*& playing, std::size_t& left,
                std::uint8_t silence) {
    // With 5000 bytes left and a 4096-byte buffer, one call copies 4096; the next copies 904 and
    // adds 3192 of silence.
    const std::size_t n = std::min(std::size_t(length), left);
    // memcpy must not get a null pointer even for zero bytes, so a cue with nothing left skips it.
    if (n > 0) {
        std::memcpy(stream, playing, n);
        playing += n;
        left -= n;
    }
    std::memset(stream + n, silence, std::size_t(length) - n);
}

std::optional<std::vector<std::uint8_t>> load(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length))
        return std::nullopt;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, deviceFormat, deviceChannels,
                          deviceRate) < 0) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs len_mult times the source length before
    // conversion starts.
    std::vector<std::uint8_t> pcm(std::size_t(length) * std::size_t(cvt.len_mult));
    std::memcpy(pcm.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = pcm.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    // Only a conversion sets len_cvt; without one the samples keep their loaded length.
    pcm.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    return pcm;
}

} // namespace cue
