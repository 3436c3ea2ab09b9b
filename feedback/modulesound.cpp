// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "modulesound.h"

#include "faults.h"
#include "soundmodule.h"

#include <QLibrary>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {
constexpr auto loadLimit = 1s;
}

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
    // A load under way gets a second more at most; one still going then is
    // left to end on its own.
    if (m_loading.valid())
        m_loading.wait_for(loadLimit);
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
    std::thread(std::move(task)).detach();
}

void ModuleSound::SoundCue(const QString& fileName) {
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
