// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards against a sound device that stalls or goes away during a run
// freezing the game at every cue. SDL's disk driver writes to a device
// (stallingdevice.h) whose reader can stop reading while keeping it open (a
// stalled device: SDL's audio thread blocks in its write), resume, or close
// it (a device that is gone: SDL reports it stopped). Only the cue that meets
// a stall waits out the limit; the next cue opens the default device anew,
// and a failed open is silence, tried again at the cue after. None of it
// keeps the caller waiting longer than a cue: SDL is called on the service's
// own thread. An open that never returns is test_hangs'.
#include "sdlsound.h"
#include "soundworker.h"
#include "stallingdevice.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <thread>

namespace {

qsizetype sounding(const QByteArray& bytes) {
    return std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != 0; });
}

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

private:
    // Opens the device with a first cue, then stalls it and plays the cue
    // that meets the stall; returns whether that cue kept to its limit.
    bool stall(SdlSound& sound, StallingDevice& fifo);
    double cue(SdlSound& sound); // seconds the call took
    // Whether the device has had sound of the cue just played, or else of
    // the next one.
    bool reached(SdlSound& sound, StallingDevice& device);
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
    ignoreBrokenPipes();
    m_pcm = pcmOf(ZD_SOUNDS_DIR "/bell.wav");
    QVERIFY(m_pcm.size() > 10000);
    m_cueSeconds = m_pcm.size() / bytesPerSecond;
}

void TestLostDevice::useDevice(const QString& path) {
    useDeviceAt(path);
}

double TestLostDevice::cue(SdlSound& sound) {
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue(U"bell.wav");
    return clock.nsecsElapsed() / 1e9;
}

// A device opened anew for a cue may be ready only after the window has
// stopped waiting for that cue (a busy machine), and the cue is then silence
// by design; the next cue, a message later, plays.
bool TestLostDevice::reached(SdlSound& sound, StallingDevice& device) {
    const auto sounds = [&device] { return sounding(device.received()) > 0; };
    if (QTest::qWaitFor(sounds, 1000))
        return true;
    cue(sound);
    return QTest::qWaitFor(sounds, 1000);
}

bool TestLostDevice::stall(SdlSound& sound, StallingDevice& fifo) {
    const double first = cue(sound);
    fifo.set(StallingDevice::Stalled);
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
    const QString row = replaced ? "replaced" : "resumes";
    SdlSound sound(ZD_SOUNDS_DIR);
    // Read while it is open: a file SDL writes on Windows is shared with no
    // one.
    StallingDevice replacement(m_dir.path(), row + "-replacement.fifo");
    QVERIFY(replacement.made());
    StallingDevice fifo(m_dir.path(), row + ".fifo");
    QVERIFY(fifo.made());
    useDevice(fifo.path());
    QVERIFY(stall(sound, fifo));

    qsizetype before = 0;
    if (replaced) {
        useDevice(replacement.path());
    } else {
        before = fifo.received().size();
        fifo.set(StallingDevice::Reading);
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
        return sounding(replaced ? replacement.received() : fifo.received().mid(before));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(heard() >= 2 * sounding(m_pcm),
                              qPrintable(QStringLiteral("%1 of two cues reached the device")
                                             .arg(double(heard()) / sounding(m_pcm), 0, 'f', 2)),
                              2000);
}

void TestLostDevice::stillStalledDeviceIsSilence() {
    SdlSound sound(ZD_SOUNDS_DIR);
    StallingDevice fifo(m_dir.path(), "still.fifo");
    QVERIFY(fifo.made());
    useDevice(fifo.path());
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
    SdlSound sound(ZD_SOUNDS_DIR);
    StallingDevice later(m_dir.path(), "later.fifo");
    QVERIFY(later.made());
    {
        StallingDevice fifo(m_dir.path(), "failing.fifo");
        QVERIFY(fifo.made());
        useDevice(fifo.path());
        cue(sound);
    } // gone: the next cue reopens
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    useDevice(m_dir.filePath("no-such-folder/device.raw")); // the reopen fails
    QVERIFY(cue(sound) < silent());
    useDevice(later.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    QVERIFY(later.received().isEmpty()); // nothing tried between cues: an open device plays
    const double seconds = cue(sound);
    QVERIFY2(seconds >= m_cueSeconds && seconds < played(), qPrintable(QString::number(seconds)));
    QVERIFY2(reached(sound, later), "the cue reached the device opened at last");
}

void TestLostDevice::removedDeviceIsReopened() {
    SdlSound sound(ZD_SOUNDS_DIR);
    StallingDevice replacement(m_dir.path(), "after-removal.fifo");
    QVERIFY(replacement.made());
    {
        StallingDevice fifo(m_dir.path(), "removed.fifo");
        QVERIFY(fifo.made());
        useDevice(fifo.path());
        cue(sound);
    } // the reader closes the FIFO: SDL's next write fails
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    useDevice(replacement.path());
    const double seconds = cue(sound);
    QVERIFY2(seconds < played(), qPrintable(QString::number(seconds)));
    QVERIFY2(reached(sound, replacement), "the cue reached the new device");
}

QTEST_GUILESS_MAIN(TestLostDevice)
#include "test_lostdevice.moc"
