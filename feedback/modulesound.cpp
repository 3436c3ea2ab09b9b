// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "modulesound.h"

#include "faults.h"
#include "soundmodule.h"

#include <QLibrary>

#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto loadLimit = 1s;

// The loads still going at the end of a service: kept for the rest of the
// process and never freed (see ~ModuleSound).
std::vector<std::thread>& stillLoading() {
    static auto* threads = new std::vector<std::thread>;
    return *threads;
}

} // namespace

ModuleSound::ModuleSound(Faults& faults, QString modulePath, QString soundsFolder)
    : m_module(std::move(modulePath))
    , m_folder(std::move(soundsFolder)) {
    // Long enough for the game window's first paint, far shorter than a
    // player takes to read a word and answer it.
    m_start.setSingleShot(true);
    m_start.setInterval(100ms);
    connectGuarded(faults, &m_start, &QTimer::timeout, &m_start, [this] { load(); });
}

ModuleSound::~ModuleSound() {
    if (!m_loader.joinable())
        return;
    // A load under way gets a second more at most. One still going then (the
    // dynamic loader held up by a file system) is neither waited for, which
    // would hang the exit, nor detached: its thread is kept, never freed,
    // and ends with the process. All it reaches is its own copies and the
    // task's shared state, which it holds itself.
    if (m_loading.valid() && m_loading.wait_for(loadLimit) != std::future_status::ready) {
        stillLoading().push_back(std::move(m_loader));
        return;
    }
    m_loader.join();
}

void ModuleSound::prepare() {
    if (!m_loading.valid() && !m_sound && !m_module.isEmpty())
        m_start.start();
}

void ModuleSound::load() {
    m_start.stop();
    if (m_loading.valid() || m_sound || m_module.isEmpty())
        return;
    std::packaged_task<std::unique_ptr<SoundService>()> task(
        [module = m_module, folder = m_folder] {
            std::unique_ptr<SoundService> sound;
            // The library is never unloaded: a QLibrary going out of scope
            // leaves it loaded.
            QLibrary library(module);
            if (auto* make = reinterpret_cast<MakeSound*>(library.resolve(makeSoundSymbol))) {
                sound.reset(make(folder));
                sound->prepare();
            }
            return sound;
        });
    m_loading = task.get_future();
    m_loader = std::thread(std::move(task));
}

void ModuleSound::SoundCue(std::u32string_view fileName) {
    load();
    if (m_loading.valid()) {
        // A device that takes longer to open than this costs one cue, not
        // the game: later cues only look whether the load has ended since.
        if (m_loading.wait_for(m_waitedOut ? 0s : loadLimit) != std::future_status::ready) {
            m_waitedOut = true;
            return;
        }
        m_sound = m_loading.get();
        m_module.clear(); // one try: a module that failed to load stays silent
    }
    if (m_sound)
        m_sound->SoundCue(fileName);
}
