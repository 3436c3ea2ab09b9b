// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "sdlsound.h"

#include "cue.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

using namespace std::chrono_literals;
using cue::cueMargin;
constexpr auto closeLimit = 500ms;

// The workers that did not end when their service did (see ~SdlSound). Never
// freed, so that they stay reachable and are never destroyed while joinable.
void leave(std::thread worker) {
    static std::mutex mutex;
    static auto* left = new std::vector<std::thread>;
    std::lock_guard lock(mutex);
    left->push_back(std::move(worker));
}

} // namespace

SdlSound::SdlSound(QString soundsFolder)
    : m_folder(std::move(soundsFolder))
    , m_requests(std::make_shared<SoundRequests>()) {
    try {
        m_worker = std::thread(runSoundWorker, m_requests);
    } catch (const std::system_error&) { // no thread to be had: silence
    }
}

// Exit waits for the worker a moment at most: closing a device joins SDL's
// thread for it, which a stalled sound server can hold in a write for ever.
// Such a worker can be neither joined (the program would hang) nor detached
// and forgotten (it could come back from SDL while the program's statics are
// being destroyed). It is told it has been given up, and if it ever comes
// back from SDL it parks at once, touching nothing more; everything it or
// SDL's threads still reach (the requests, the cues, the lines) is on the
// heap and owned by the worker, so nothing the process frees on its way out
// is in use. The thread is left joinable and reachable, and ends with the
// process.
SdlSound::~SdlSound() {
    if (!m_worker.joinable())
        return;
    std::unique_lock lock(m_requests->mutex);
    m_requests->quit = true;
    m_requests->wake.notify_one();
    const bool ended =
        m_requests->finished.wait_for(lock, closeLimit, [this] { return m_requests->ended; });
    m_requests->givenUp = !ended;
    lock.unlock();
    if (ended)
        m_worker.join(); // it has let go of SDL and is returning
    else
        leave(std::move(m_worker));
}

void SdlSound::prepare() {
    post(SoundRequests::Kind::Prepare, QString(), Clock::duration::zero());
}

void SdlSound::SoundCue(std::u32string_view fileName) {
    const QString path =
        QDir(m_folder).filePath(QString::fromUcs4(fileName.data(), qsizetype(fileName.size())));
    if (const auto length = lengthOf(path))
        post(SoundRequests::Kind::Cue, path, *length + cueMargin);
}

// The window thread's side: takes the requests' mutex only, never SDL's.
void SdlSound::post(SoundRequests::Kind kind, const QString& path, Clock::duration wait) {
    if (!m_worker.joinable())
        return;
    const auto giveUpAt = Clock::now() + wait;
    std::unique_lock lock(m_requests->mutex);
    // Still inside the last cue, long after it should have ended: the device
    // does not answer, and this cue is silence. A device still opening for
    // prepare() gets this cue's length to finish in, and a prepare() not yet
    // begun is this cue's to do.
    if (m_requests->busy ||
        (m_requests->pending && m_requests->pending->kind == SoundRequests::Kind::Cue))
        return;
    const std::uint64_t serial = ++m_serial;
    m_requests->pending = {kind, QFile::encodeName(path).toStdString(), serial, giveUpAt};
    m_requests->wake.notify_one();
    while (m_requests->done < serial) {
        const auto until = std::min(giveUpAt, m_requests->openBy.value_or(giveUpAt));
        if (Clock::now() >= until)
            return;
        m_requests->finished.wait_until(lock, until);
    }
}

// The cue's length from its header, without decoding it (the worker does
// that): what SoundCue may wait. None for a file that is no WAV file, which
// is silence.
std::optional<SdlSound::Clock::duration> SdlSound::lengthOf(const QString& path) {
    if (auto it = m_lengths.find(path); it != m_lengths.end())
        return it->second;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray wav = file.readAll();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 12 <= wav.size()) {
            bytesPerSecond = qFromLittleEndian<quint32>(wav.constData() + body + 8);
        } else if (id == "data" && bytesPerSecond > 0) {
            const qsizetype bytes = std::min(size, wav.size() - body);
            if (bytes <= 0)
                return std::nullopt;
            const Clock::duration length =
                std::chrono::microseconds(1'000'000 * bytes / bytesPerSecond);
            return m_lengths.emplace(path, length).first->second;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
