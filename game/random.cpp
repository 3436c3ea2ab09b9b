// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "random.h"

#include <chrono>

namespace {

// SplitMix64's finaliser: every bit of the input affects every bit of the
// output, so neighbouring clock readings give unrelated seeds.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

RandomSource::RandomSource(Clock clock)
    : m_clock(std::move(clock)) {
    reseed();
}

void RandomSource::reseed() {
    seed(m_clock());
}

void RandomSource::seed(std::uint64_t value) {
    const std::uint64_t h = mix(value);
    std::seed_seq sequence{static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(h >> 32)};
    m_engine.seed(sequence);
}

std::uint64_t RandomSource::wallClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

float RandomSource::draw() {
    // The top 24 bits of a 32-bit output, scaled by 2^-24: exact in a float.
    return static_cast<float>(m_engine() >> 8) * 0x1p-24f;
}
