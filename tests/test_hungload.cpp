// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound module's load against a load that never ends: only the
// first cue waits for it, the next are silence at once. Linux's only: on
// Windows a hung load holds the loader's lock, which every thread's next load
// or lookup waits for, so no sound service could keep it to one cue.
#include "fakes.h"
#include "modulesound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestHungLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hungLoadCostsOneCue();
};

// A load that never ends (here the loader blocks reading a FIFO, as it
// would on a hung file system or device) made every cue wait the whole
// limit, a second of frozen window per answer.
void TestHungLoad::hungLoadCostsOneCue() {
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
    sound.SoundCue("bell.wav"); // waits out the limit
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue("bell.wav");
    sound.SoundCue("win.wav");
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestHungLoad)
#include "test_hungload.moc"
