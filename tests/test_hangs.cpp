// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound against a module load or a device open that never ends:
// only the cue that meets it waits, the next are silence at once. Linux's
// only: on Windows a hung load holds the loader's lock, which every thread's
// next load or lookup waits for, so no sound service could keep it to one
// cue; and an open of a pipe there fails at once rather than wait.
#include "modulesound.h"
#include "qtfixtures.h"
#include "sdlsound.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestHangs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void hungLoadCostsOneCue();
    void openThatNeverReturnsCostsOneCue();
};

namespace {

// Seconds the cue took.
double timedCue(SdlSound& sound) {
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue(U"bell.wav");
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

// The open let go at the end meets a reader that closes at once: SDL's next
// write fails, and without this its SIGPIPE would end the test.
void TestHangs::initTestCase() {
    std::signal(SIGPIPE, SIG_IGN);
}

// A load that never ends (here the loader blocks reading a FIFO, as it
// would on a hung file system or device) made every cue wait the whole
// limit, a second of frozen window per answer.
void TestHangs::hungLoadCostsOneCue() {
    FakeFaults faults;
    const QTemporaryDir dir;
    const QString path = dir.filePath("hung.so");
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Lets the loader go at the end, passed or failed: it reads an empty file
    // and refuses it. Left blocked, it would hold the loader's lock at exit.
    // Never blocks: with no reader the open fails, and there is nothing to let go.
    const auto release = qScopeGuard([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    ModuleSound sound(faults, path, ZD_SOUNDS_DIR);
    sound.SoundCue(U"bell.wav"); // waits out the limit
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue(U"bell.wav");
    sound.SoundCue(U"win.wav");
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

// An open that never returns (SDL's disk driver opening a FIFO that has no
// reader, as libpulse waits 30 s on a stalled server) once froze the game for
// good: the open ran on the window thread. Now it costs the cue that meets
// it, the cues after are silent at once, and the end of the service does not
// wait for it. Last, since the worker it leaves behind keeps SDL's audio
// started for the rest of the process.
void TestHangs::openThatNeverReturnsCostsOneCue() {
    const QTemporaryDir dir;
    // As test_lostdevice bounds them: a cue that played ends well before the
    // stall limit, a silent one well before a cue could have been played.
    const double cueSeconds = pcmOf(ZD_SOUNDS_DIR "/bell.wav").size() / bytesPerSecond;
    QVERIFY(cueSeconds > 0.1);
    const double played = cueSeconds + 0.7, silent = cueSeconds / 2;
    const QString fifoPath = dir.filePath("unread.fifo");
    QVERIFY(mkfifo(QFile::encodeName(fifoPath).constData(), 0600) == 0);
    useDiskDevice(fifoPath);
    QElapsedTimer clock;
    {
        SdlSound sound(ZD_SOUNDS_DIR);
        double seconds = timedCue(sound);
        QVERIFY2(seconds < played, qPrintable(QString::number(seconds)));
        seconds = timedCue(sound);
        QVERIFY2(seconds < silent, qPrintable(QString::number(seconds)));
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // Lets the open go: the worker, given up, parks and touches nothing more.
    const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestHangs)
#include "test_hangs.moc"
