// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards against a sound device that stalls or goes away during a run
// freezing the game at every cue. SDL's disk driver writes to a FIFO whose
// reader can stop reading while keeping it open (a stalled device: SDL's
// audio thread blocks in its write), resume, or close it (a device that is
// gone: SDL reports it stopped). Only the cue that meets a stall waits out
// the limit; the next cue opens the default device anew, and a failed open is
// silence, tried again at the cue after. None of it keeps the caller waiting
// longer than a cue: SDL is called on the service's own thread.
#include "sdlsound.h"
#include "soundworker.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

qsizetype sounding(const QByteArray& bytes) {
    return std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The device: a FIFO with the smallest pipe buffer, so that a reader that
// stops stalls the writer within a tenth of a second.
class FifoDevice {
public:
    enum Mode { Reading, Stalled, Closed };

    explicit FifoDevice(const QString& path) {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(m_fd >= 0);
        fcntl(m_fd, F_SETPIPE_SZ, 4096);
        m_reader = std::thread([this] { read(); });
    }
    ~FifoDevice() {
        m_mode = Closed;
        if (m_reader.joinable()) // not when the constructor's checks failed
            m_reader.join();
    }
    FifoDevice(const FifoDevice&) = delete;
    FifoDevice& operator=(const FifoDevice&) = delete;

    void set(Mode mode) { m_mode = mode; }
    QByteArray received() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    void read() {
        char buffer[4096];
        while (m_mode != Closed) {
            if (m_mode == Stalled) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) { // no writer (yet)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, n);
        }
        ::close(m_fd);
    }

    int m_fd = -1;
    std::atomic<Mode> m_mode{Reading};
    std::thread m_reader;
    std::mutex m_mutex;
    QByteArray m_received;
};

} // namespace

class TestLostDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stalledDeviceIsReopened_data();
    void stalledDeviceIsReopened();
    void stillStalledDeviceIsSilence();
    void failedReopenIsTriedAtTheNextCue();
    void removedDeviceIsReopened();
    void openThatNeverReturnsCostsOneCue();

private:
    // Opens the device with a first cue, then stalls it and plays the cue
    // that meets the stall; returns whether that cue kept to its limit.
    bool stall(SdlSound& sound, FifoDevice& fifo);
    double cue(SdlSound& sound); // seconds the call took
    // Whether the device file has sound of the cue just played, or else of
    // the next one.
    bool reached(SdlSound& sound, const QString& file);
    void useDevice(const QString& path);

    QTemporaryDir m_dir;
    QByteArray m_pcm;
    double m_cueSeconds = 0;

    // The bounds sit halfway between what a sound service should take and
    // what the fault would cost, so that a loaded machine does not fail
    // them: a cue that played ends well before the stall limit (a second
    // after the cue) that every cue waited out before; a silent cue returns
    // well before a cue could have been played.
    double played() const { return m_cueSeconds + 0.7; }
    double silent() const { return m_cueSeconds / 2; }
};

void TestLostDevice::initTestCase() {
    // A reader that closes the FIFO makes SDL's next write fail, which SDL
    // takes for a lost device; without this the write's SIGPIPE ends the test.
    std::signal(SIGPIPE, SIG_IGN);
    m_pcm = pcmOf(ZD_SOUNDS_DIR "/bell.wav");
    QVERIFY(m_pcm.size() > 10000);
    m_cueSeconds = m_pcm.size() / bytesPerSecond;
}

void TestLostDevice::useDevice(const QString& path) {
    useDiskDevice(path);
}

double TestLostDevice::cue(SdlSound& sound) {
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue("bell.wav");
    return clock.nsecsElapsed() / 1e9;
}

// A device opened anew for a cue may be ready only after the window has
// stopped waiting for that cue (a busy machine), and the cue is then silence
// by design; the next cue, a message later, plays.
bool TestLostDevice::reached(SdlSound& sound, const QString& file) {
    const auto sounds = [&file] { return sounding(contents(file)) > 0; };
    if (QTest::qWaitFor(sounds, 1000))
        return true;
    cue(sound);
    return QTest::qWaitFor(sounds, 1000);
}

bool TestLostDevice::stall(SdlSound& sound, FifoDevice& fifo) {
    const double first = cue(sound);
    fifo.set(FifoDevice::Stalled);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // pipe and stdio buffer full
    const double stalled = cue(sound);
    // The limit: a second after the cue should have ended.
    return first < played() && stalled < m_cueSeconds + 2.0;
}

void TestLostDevice::stalledDeviceIsReopened_data() {
    QTest::addColumn<bool>("replaced"); // else the stalled device resumes
    QTest::newRow("replaced") << true;
    QTest::newRow("resumes") << false;
}

void TestLostDevice::stalledDeviceIsReopened() {
    QFETCH(bool, replaced);
    const QString fifoPath = m_dir.filePath(replaced ? "replaced.fifo" : "resumes.fifo");
    const QString file = m_dir.filePath("replacement.raw");
    useDevice(fifoPath);
    SdlSound sound(ZD_SOUNDS_DIR);
    FifoDevice fifo(fifoPath);
    QVERIFY(stall(sound, fifo));

    qsizetype before = 0;
    if (replaced) {
        useDevice(file);
    } else {
        before = fifo.received().size();
        fifo.set(FifoDevice::Reading);
    }
    for (int round = 0; round < 2; ++round) {
        // A cue comes after the player has answered the last one's message.
        // Back to back, the second would find the worker still ending the
        // first on a busy machine (the window stops waiting for it at its
        // length and cueMargin), and be silence by design.
        if (round > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double seconds = cue(sound);
        QVERIFY2(seconds < played(), qPrintable(QString::number(seconds)));
    }
    // SDL3 opens the default device anew as one more stream of the stalled
    // one, so a disk device cannot show the cues arriving there; the tests
    // with real sound servers (test_soundserver) hear them come back.
    if (overSdl3())
        return;
    // The last cue's tail may still be on its way (the worker, the stdio
    // buffer).
    const auto heard = [&] {
        return sounding(replaced ? contents(file) : fifo.received().mid(before));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(heard() >= 2 * sounding(m_pcm),
                              qPrintable(QStringLiteral("%1 of two cues reached the device")
                                             .arg(double(heard()) / sounding(m_pcm), 0, 'f', 2)),
                              2000);
}

void TestLostDevice::stillStalledDeviceIsSilence() {
    const QString fifoPath = m_dir.filePath("still.fifo");
    useDevice(fifoPath);
    SdlSound sound(ZD_SOUNDS_DIR);
    FifoDevice fifo(fifoPath);
    QVERIFY(stall(sound, fifo));
    // The reopened device stalls too: it is given up within a moment, and
    // the cues after it do not wait at all.
    double seconds = cue(sound);
    QVERIFY2(seconds < played(), qPrintable(QString::number(seconds)));
    for (int round = 0; round < 3; ++round) {
        seconds = cue(sound);
        QVERIFY2(seconds < silent(), qPrintable(QString::number(seconds)));
    }
}

// A device that cannot be opened (no sound server yet) is tried again at the
// next cue, with the audio system started afresh, and not before.
void TestLostDevice::failedReopenIsTriedAtTheNextCue() {
    const QString fifoPath = m_dir.filePath("failing.fifo");
    const QString file = m_dir.filePath("later.raw");
    useDevice(fifoPath);
    SdlSound sound(ZD_SOUNDS_DIR);
    {
        FifoDevice fifo(fifoPath);
        cue(sound);
    } // gone: the next cue reopens
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    useDevice(m_dir.filePath("no-such-folder/device.raw")); // the reopen fails
    QVERIFY(cue(sound) < silent());
    useDevice(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    QVERIFY(!QFile::exists(file)); // nothing tried between cues
    const double seconds = cue(sound);
    QVERIFY2(seconds >= m_cueSeconds && seconds < played(), qPrintable(QString::number(seconds)));
    QVERIFY2(reached(sound, file), "the cue reached the device opened at last");
}

void TestLostDevice::removedDeviceIsReopened() {
    const QString fifoPath = m_dir.filePath("removed.fifo");
    const QString file = m_dir.filePath("after-removal.raw");
    useDevice(fifoPath);
    SdlSound sound(ZD_SOUNDS_DIR);
    {
        FifoDevice fifo(fifoPath);
        cue(sound);
    } // the reader closes the FIFO: SDL's next write fails
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    useDevice(file);
    const double seconds = cue(sound);
    QVERIFY2(seconds < played(), qPrintable(QString::number(seconds)));
    QVERIFY2(reached(sound, file), "the cue reached the new device");
}

// An open that never returns (SDL's disk driver opening a FIFO that has no
// reader, as libpulse waits 30 s on a stalled server) once froze the game for
// good: the open ran on the window thread. Now it costs the cue that meets
// it, the cues after are silent at once, and the end of the service does not
// wait for it. Last, since the worker it leaves behind keeps SDL's audio
// started for the rest of the process.
void TestLostDevice::openThatNeverReturnsCostsOneCue() {
    const QString fifoPath = m_dir.filePath("unread.fifo");
    QVERIFY(mkfifo(QFile::encodeName(fifoPath).constData(), 0600) == 0);
    useDevice(fifoPath);
    QElapsedTimer clock;
    {
        SdlSound sound(ZD_SOUNDS_DIR);
        double seconds = cue(sound);
        QVERIFY2(seconds < played(), qPrintable(QString::number(seconds)));
        seconds = cue(sound);
        QVERIFY2(seconds < silent(), qPrintable(QString::number(seconds)));
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // Lets the open go: the worker, given up, parks and touches nothing more.
    const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestLostDevice)
#include "test_lostdevice.moc"
