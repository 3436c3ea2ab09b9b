// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The game's one pseudo-random source. Each draw is a single-precision value
// r with 0 <= r < 1, a multiple of 2^-24 (so never 1.0, unlike
// std::generate_canonical<float>, which can round up to it).
//
// It is reseeded from a clock reading. The game reseeds before every word it
// picks, so two readings a few microseconds apart must still give unrelated
// draws: the whole nanosecond reading is mixed through a hash before it seeds
// the engine. The clock is handed in: app/ gives the wall clock, tests a
// fixed one.
class RandomSource {
public:
    using Clock = std::function<std::uint64_t()>; // nanoseconds, any epoch

    explicit RandomSource(Clock clock);

    void reseed();
    float draw();

    // The wall clock in nanoseconds: the clock each front end hands in.
    // (The rules never read it themselves, so that a test can fix it.)
    static std::uint64_t wallClock();

private:
    void seed(std::uint64_t value);

    Clock m_clock;
    std::mt19937 m_engine;
};
