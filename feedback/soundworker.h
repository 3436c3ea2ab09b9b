// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// What SdlSound (on the window thread) and its sound worker share. The
// window thread posts one request at a time and waits for its end, for a
// bounded time; the worker alone calls SDL. Nothing here is Qt: the worker
// may outlive the program's Qt objects (see ~SdlSound).
struct SoundRequests {
    using Clock = std::chrono::steady_clock;
    enum class Kind { Prepare, Cue };
    struct Request {
        Kind kind;
        std::string path; // a cue's WAV file
        std::uint64_t serial;
        Clock::time_point giveUpAt; // when the window thread stops waiting
    };

    std::mutex mutex;
    std::condition_variable wake;     // for the worker: a request, or quit
    std::condition_variable finished; // for the window thread: done or ended
    std::optional<Request> pending;
    // Set while the worker opens a device beside one that stalled, for the
    // request it serves: the window thread waits no longer than this for
    // the open (the stalled server most likely holds it), and then, if the
    // worker has cleared it in time, for the cue's end.
    std::optional<Clock::time_point> openBy;
    bool busy = false;      // the worker is serving a cue
    std::uint64_t done = 0; // the serial of the last request served
    bool quit = false;
    bool ended = false;   // the worker has let go of SDL and is about to end
    bool givenUp = false; // nobody waits for the worker any more: it parks
};

// Whether SDL's audio is SDL3's, under sdl2-compat: its devices behave
// otherwise when they stall or go away.
bool overSdl3();

// The sound worker thread's body: serves requests until told to quit, then
// closes the audio system. Never throws.
void runSoundWorker(std::shared_ptr<SoundRequests> requests) noexcept;
