// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "soundworker.h"

#include "audiosystem.h"
#include "cue.h"

#include <cstring>
#include <map>
#include <vector>

// Locks, always taken in this order and never the other way round: SDL's
// lock of a device (held by SDL's audio thread around fill(), and taken by
// SDL_PauseAudioDevice), then a Line's mutex. SoundRequests::mutex is never
// held together with either, nor across an SDL call, so the window thread,
// which takes only that one, never waits on SDL.

namespace {

using Clock = SoundRequests::Clock;
using namespace std::chrono_literals;
using cue::bytesPerSecond;
using cue::deviceChannels;
using cue::deviceFormat;
using cue::deviceFrames;
using cue::deviceRate;

// A playing device takes a buffer every deviceFrames frames: one that takes
// none for this long has stalled (its sound server stopped, its write
// blocked).
constexpr auto stallGap = 300ms;
// A stream just opened may take far longer to run: PulseAudio's idle null
// sink takes nothing for up to two seconds, and PulseAudio may take one
// buffer at once and the next only then. It runs once it has taken two.
constexpr auto startAllowance = 1500ms;
constexpr std::uint64_t runningAfter = 2;
// A device that takes buffers but too slowly to end the cue this long after
// its end is no use either.
constexpr auto overrun = 1s;
constexpr auto pollStep = 50ms;

void quietSdl(void*, int, SDL_LogPriority, const char*) {}

// SDL3 (under sdl2-compat) never reports a device stopped: it carries on
// with a stand-in that takes sound at the device's pace. That the device is
// gone shows in the list of devices, which then has none.
bool gone(SDL_AudioDeviceID device) {
    return SDL_GetNumAudioDevices(0) == 0 || SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

// What one open device's callback plays, shared with SDL's audio thread.
struct Line {
    std::mutex mutex;
    std::condition_variable taken; // a buffer has been taken
    const std::uint8_t* playing = nullptr;
    std::size_t left = 0;
    bool ended = false;        // the cue's last sample has gone to the device
    int after = 0;             // buffers asked for since the cue's last sample
    int lead = 1;              // buffers SDL asks for before the device plays them
    std::uint64_t buffers = 0; // buffers the device has taken
    std::uint8_t silence = 0;
};

struct Device {
    SDL_AudioDeviceID id = 0;
    std::unique_ptr<Line> line; // the callback's, so it never moves
    std::uint64_t buffersAtLoss = 0;
};

// On SDL's audio thread. The thread fills a buffer, hands it to the device,
// waits for the device, then asks for the next one: so the first call after
// the last sample went out means that sample has reached the device. SDL3
// (under sdl2-compat) asks one buffer ahead, so there it is the second.
void fill(void* userdata, std::uint8_t* stream, int length) noexcept {
    auto& line = *static_cast<Line*>(userdata);
    try {
        std::lock_guard lock(line.mutex);
        ++line.buffers;
        const bool ended = line.playing && line.left == 0 && ++line.after >= line.lead;
        cue::fillBuffer(stream, length, line.playing, line.left, line.silence);
        if (ended)
            line.ended = true;
        line.taken.notify_one();
    } catch (...) {
        std::memset(stream, line.silence, std::size_t(length));
    }
}

class Worker {
public:
    explicit Worker(SoundRequests& requests)
        : m_requests(requests) {}
    void run();

private:
    enum class Outcome { Played, Stalled, Untouched }; // Untouched: not one buffer taken

    void serve(const SoundRequests::Request& request);
    bool ready();
    bool readyBesideStall();
    bool open();
    bool openedInTime();
    void reset();
    Outcome play(const std::vector<std::uint8_t>& pcm);
    const std::vector<std::uint8_t>* load(const std::string& path);
    [[noreturn]] void park(std::unique_lock<std::mutex>& lock);

    SoundRequests& m_requests;
    bool m_audioUp = false;
    std::optional<Device> m_device;
    // Given up stalled, left open: closing it would wait for its thread,
    // which may never come back from the device. Closed once it takes
    // buffers again, or with the whole audio system.
    std::optional<Device> m_lost;
    std::map<std::string, std::vector<std::uint8_t>> m_cues;
};

void Worker::run() {
    quietAudioLibraries();
    SDL_LogSetOutputFunction(quietSdl, nullptr);
    // Without this SDL takes over SIGINT and SIGTERM and the program would
    // no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zembra Dazod");
    SDL_SetMainReady();

    std::unique_lock lock(m_requests.mutex);
    for (;;) {
        m_requests.wake.wait(lock, [&] { return m_requests.quit || m_requests.pending; });
        if (m_requests.quit)
            break;
        const SoundRequests::Request request = std::move(*m_requests.pending);
        m_requests.pending.reset();
        // Opening for prepare() is not busy: the first cue waits for it.
        m_requests.busy = request.kind == SoundRequests::Kind::Cue;
        lock.unlock();
        try {
            serve(request);
        } catch (...) { // out of memory: this cue is silence
        }
        lock.lock();
        m_requests.openBy.reset();
        m_requests.busy = false;
        m_requests.done = request.serial;
        m_requests.finished.notify_all();
    }
    if (m_requests.givenUp)
        park(lock);
    lock.unlock();
    // Closes every device, the lost one too: this is the wait that exit
    // bounds.
    if (m_audioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL frees its data for a thread (the last error's text) itself only
    // on the threads it starts.
    SDL_TLSCleanup();
    lock.lock();
    if (m_requests.givenUp)
        park(lock);
    m_requests.ended = true;
    m_requests.finished.notify_all();
}

// The program has gone on without this thread (see ~SdlSound): it touches
// nothing more and waits for the process to end.
void Worker::park(std::unique_lock<std::mutex>& lock) {
    for (;;)
        m_requests.wake.wait(lock);
}

void Worker::serve(const SoundRequests::Request& request) {
    if (!ready() || request.kind == SoundRequests::Kind::Prepare)
        return;
    const std::vector<std::uint8_t>* pcm = load(request.path);
    // Late (the device took long to open): the window thread has gone on to
    // its message, and the cue would sound over it.
    if (!pcm || pcm->empty() || Clock::now() >= request.giveUpAt)
        return;
    const Outcome outcome = play(*pcm);
    if (outcome == Outcome::Played)
        return;
    if (overSdl3()) {
        // SDL3 leaves the device of a PipeWire server that has gone open and
        // silent, neither stopped nor missing from the list, and a device
        // opened beside it would be silent too. Started again, the audio
        // system finds the server if it is back, and a cue not yet begun may
        // still be in time. Closing a device that stalled waits until it lets
        // go, as when two devices stall below: the window thread does not
        // wait for it, and cues meanwhile are silence.
        reset();
        const bool up = readyBesideStall();
        if (outcome == Outcome::Untouched && up && Clock::now() < request.giveUpAt)
            play(*pcm);
        return;
    }
    if (m_lost) {
        // Two devices stalled: most likely the sound server itself. Start
        // over; closing them waits until they let go, and cues meanwhile are
        // silence.
        reset();
        return;
    }
    m_lost = std::move(m_device);
    m_device.reset();
    std::lock_guard lineLock(m_lost->line->mutex);
    m_lost->buffersAtLoss = m_lost->line->buffers;
}

// ready() over SDL3, after a device stalled. Started beside a server that
// has stopped answering, SDL3's own PipeWire driver waits for the server's
// answer, and for good if the server is then killed: the worker would never
// come back from SDL, and every later cue would be silence. Its PulseAudio
// driver, which reaches PipeWire through PipeWire's PulseAudio interface,
// gives up once the connection goes. So this start is that driver's alone,
// unless the player has chosen one (SDL_AUDIODRIVER); where it finds no
// server, the next cue starts the audio system as SDL chooses.
bool Worker::readyBesideStall() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER))
        return ready();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    const bool up = ready();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return up;
}

bool Worker::ready() {
    // A server that stopped answering and then went (a restart that took
    // its time) leaves its device given up as stalled. SDL2 may keep one
    // connection to the server for all its devices, and a device opened
    // beside the lost one would go to the server that has gone: the audio
    // system starts again, and finds the server that is there now.
    if (m_lost && gone(m_lost->id))
        reset();
    if (m_lost) {
        std::uint64_t buffers = 0;
        {
            std::lock_guard lock(m_lost->line->mutex);
            buffers = m_lost->line->buffers;
        }
        // It writes again, so closing it waits one buffer at most.
        if (buffers != m_lost->buffersAtLoss) {
            SDL_CloseAudioDevice(m_lost->id);
            m_lost.reset();
        }
    }
    if (m_device) {
        if (!gone(m_device->id))
            return true;
        // Gone (unplugged, its server ended). SDL keeps the driver it chose
        // at start until its audio system starts again.
        reset();
    }
    if (!m_audioUp) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_audioUp = true;
    }
    // Beside a device that stalled, most likely on a sound server that has
    // stopped answering, the open waits until the server answers: the window
    // thread waits for it no longer than a playing device is given to take a
    // buffer. One that opens later is kept for the next cue.
    const bool beside = m_lost.has_value();
    if (beside) {
        std::lock_guard lock(m_requests.mutex);
        m_requests.openBy = Clock::now() + stallGap;
        m_requests.finished.notify_all();
    }
    if (open())
        return !beside || openedInTime();
    // With no sound server SDL settles on another driver (ALSA): the next
    // cue starts the audio system again, to find a server started meanwhile.
    reset();
    return false;
}

// Whether the window thread still waits for the cue whose device has just
// opened beside a stalled one; if so, it now waits for the cue's end.
bool Worker::openedInTime() {
    std::lock_guard lock(m_requests.mutex);
    if (Clock::now() >= m_requests.openBy.value_or(Clock::time_point::max()))
        return false;
    m_requests.openBy.reset();
    return true;
}

bool Worker::open() {
    auto line = std::make_unique<Line>();
    SDL_AudioSpec want{};
    want.freq = deviceRate;
    want.format = deviceFormat;
    want.channels = deviceChannels;
    want.samples = deviceFrames;
    want.callback = fill;
    want.userdata = line.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0)
        return false;
    {
        std::lock_guard lock(line->mutex); // opened paused: fill() is not called yet
        line->silence = have.silence;
        line->lead = overSdl3() ? 2 : 1;
    }
    // A stream just opened may take a buffer, then none for a while, then
    // run steadily (PulseAudio): a cue played into that would have a hole.
    // So it plays silence until it runs; paused, SDL keeps it running.
    Line& running = *line;
    m_device = Device{id, std::move(line)};
    SDL_PauseAudioDevice(id, 0);
    bool runs = false;
    {
        std::unique_lock lock(running.mutex);
        const std::uint64_t from = running.buffers;
        runs = running.taken.wait_for(lock, startAllowance,
                                      [&] { return running.buffers >= from + runningAfter; });
    }
    SDL_PauseAudioDevice(id, 1);
    // Never ran: SDL3 opens a device on a sound server that has gone and
    // leaves it silent. Starting the audio system again (ready() does, and
    // closes this one with it) finds the server, or finds none.
    return runs;
}

void Worker::reset() {
    if (m_audioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO); // closes every device, joining its thread
    m_audioUp = false;
    m_device.reset();
    m_lost.reset();
}

const std::vector<std::uint8_t>* Worker::load(const std::string& path) {
    if (auto it = m_cues.find(path); it != m_cues.end())
        return &it->second;
    auto pcm = cue::load(path);
    if (!pcm)
        return nullptr;
    return &m_cues.emplace(path, std::move(*pcm)).first->second;
}

Worker::Outcome Worker::play(const std::vector<std::uint8_t>& pcm) {
    Line& line = *m_device->line;
    {
        std::lock_guard lock(line.mutex);
        line.playing = pcm.data();
        line.left = pcm.size();
        line.ended = false;
        line.after = 0;
    }
    SDL_PauseAudioDevice(m_device->id, 0);
    const auto start = Clock::now();
    const auto limit =
        start + std::chrono::milliseconds(1000 * pcm.size() / bytesPerSecond) + overrun;
    bool ended = false;
    bool untouched = false;
    {
        std::unique_lock lock(line.mutex);
        const std::uint64_t before = line.buffers;
        std::uint64_t taken = before;
        auto progress = start;
        while (!line.ended) {
            const auto now = Clock::now();
            if (now >= limit || now - progress >= stallGap)
                break;
            line.taken.wait_for(lock, std::min<Clock::duration>(limit - now, pollStep));
            if (line.buffers != taken) {
                taken = line.buffers;
                progress = Clock::now();
            }
        }
        ended = line.ended;
        untouched = !ended && line.buffers == before;
        line.playing = nullptr;
        line.left = 0;
    }
    // A stalled device is left playing silence: pausing takes the device's
    // lock, which SDL3 holds while its thread waits on the device, and one
    // that comes back shows it by taking buffers again.
    if (ended)
        SDL_PauseAudioDevice(m_device->id, 1);
    return ended ? Outcome::Played : untouched ? Outcome::Untouched : Outcome::Stalled;
}

} // namespace

bool overSdl3() {
    SDL_version version{};
    SDL_GetVersion(&version);
    // sdl2-compat, SDL2's API over SDL3, reports itself as 2.32.50 or later.
    return version.major == 2 && version.patch >= 50;
}

void runSoundWorker(std::shared_ptr<SoundRequests> requests) noexcept {
    try {
        Worker(*requests).run();
    } catch (...) { // a lock that failed: nothing more can be done here
    }
}
