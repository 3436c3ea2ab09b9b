// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's main() is its own, never SDL's.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "cuemargin.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What every SDL sound service of the game plays alike: one device format
// that each cue is converted to, and how long past its own length a cue may
// hold the game.
namespace cue {

using namespace std::chrono_literals;

// The buffer is also all the sound a PulseAudio stream holds ahead of what
// it plays (SDL asks it for one buffer's latency), so a delay in feeding it
// longer than one buffer plays silence inside the cue: 512 frames (11.6 ms)
// ran dry many times a cue on a busy two-core machine. 2048 (46 ms) rides
// out nearly all of it, and a cue's end is still reported well within
// cueMargin.
constexpr int deviceRate = 44100;
constexpr SDL_AudioFormat deviceFormat = AUDIO_S16SYS;
constexpr Uint8 deviceChannels = 1;
constexpr Uint16 deviceFrames = 2048;
constexpr int bytesPerSecond =
    deviceRate * deviceChannels * int(SDL_AUDIO_BITSIZE(deviceFormat) / 8);

// Fills a device buffer of `length` bytes with what is left of the cue
// playing (which it moves on past what it takes), and silence after it.
void fillBuffer(std::uint8_t* stream, int length, const std::uint8_t*& playing, std::size_t& left,
                std::uint8_t silence);

// The WAV file decoded and converted to the device format; none for a file
// that is missing or no WAV file SDL reads.
std::optional<std::vector<std::uint8_t>> load(const std::string& path);

} // namespace cue
