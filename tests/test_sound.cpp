// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound cues on SDL's disk audio driver, which writes what the
// device would play into a file at the device's pace: a cue returns only once
// all of it has gone to the device, whether the service is linked in or
// loaded from the sound module, and a missing or broken file, no audio at
// all, or no module is silence that returns at once.
#include "fakes.h"
#include "modulesound.h"
#include "sdlsound.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FakeFaults faults;

std::unique_ptr<SoundService> makeSound(bool fromModule, const QString& sounds) {
    if (!fromModule)
        return std::make_unique<SdlSound>(sounds);
    auto sound = std::make_unique<ModuleSound>(faults, ZD_SOUND_MODULE, sounds);
    sound->prepare(); // as Start Game does
    return sound;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cuePlaysToItsEnd_data();
    void cuePlaysToItsEnd();
    void unplayableFileIsSilence_data();
    void unplayableFileIsSilence();
    void noAudioDeviceIsSilence_data();
    void noAudioDeviceIsSilence();
    void unusableModuleIsSilence_data();
    void unusableModuleIsSilence();
    void hungLoadCostsOneCue();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestSound::init() {
    m_output = m_dir.filePath("device.raw");
    QFile::remove(m_output);
    useDiskDevice(m_output);
}

void TestSound::cuePlaysToItsEnd_data() {
    QTest::addColumn<bool>("fromModule");
    QTest::newRow("linked") << false;
    QTest::newRow("module") << true;
}

void TestSound::cuePlaysToItsEnd() {
    QFETCH(bool, fromModule);
    const QByteArray pcm = pcmOf(ZD_SOUNDS_DIR "/bell.wav");
    QVERIFY(pcm.size() > 10000);
    // SDL writes the file through stdio, whose buffer (the file system's
    // block size) may still hold the last samples when SoundCue returns;
    // closing the device flushes it.
    qsizetype stdioBuffer = 0;
    QList<qsizetype> writtenAtReturn;
    {
        const auto sound = makeSound(fromModule, ZD_SOUNDS_DIR);
        for (int round = 0; round < 2; ++round) { // the second from the kept device
            QElapsedTimer clock;
            clock.start();
            sound->SoundCue("bell.wav");
            const double seconds = clock.nsecsElapsed() / 1e9;
            writtenAtReturn << QFileInfo(m_output).size();
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(m_output).constData(), &info), 0);
            stdioBuffer = info.st_blksize;
            QVERIFY2(seconds >= pcm.size() / bytesPerSecond, qPrintable(QString::number(seconds)));
        }
    }
    QFile written(m_output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray device = written.readAll();
    const QByteArray cue = device.contains(pcm) ? pcm : stereoOf(pcm);
    qsizetype from = 0;
    for (qsizetype atReturn : writtenAtReturn) {
        const qsizetype at = device.indexOf(cue, from);
        QVERIFY2(at >= 0, "the whole cue went to the device");
        QVERIFY2(at + cue.size() <= atReturn + stdioBuffer, "before SoundCue returned");
        from = at + cue.size();
    }
}

void TestSound::unplayableFileIsSilence_data() {
    QTest::addColumn<QByteArray>("contents"); // null: no such file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a WAV") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20);
    QTest::newRow("empty") << QByteArray("");
}

void TestSound::unplayableFileIsSilence() {
    QFETCH(QByteArray, contents);
    if (!contents.isNull()) {
        QFile f(m_dir.filePath("broken.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    SdlSound sound(m_dir.path());
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue("broken.wav");
    // Far less than any cue lasts: nothing was played or waited for.
    QVERIFY(clock.elapsed() < 250);
}

void TestSound::noAudioDeviceIsSilence_data() {
    cuePlaysToItsEnd_data();
}

void TestSound::noAudioDeviceIsSilence() {
    QFETCH(bool, fromModule);
    useAudioDriver("no-such-driver");
    const auto sound = makeSound(fromModule, ZD_SOUNDS_DIR);
    QElapsedTimer clock;
    clock.start();
    sound->SoundCue("bell.wav");
    sound->SoundCue("win.wav");
    QVERIFY(clock.elapsed() < 250);
}

void TestSound::unusableModuleIsSilence_data() {
    QTest::addColumn<QByteArray>("contents"); // null: no such file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("\x7f"
                                                 "ELF not really");
}

// A module that cannot be loaded (as when SDL2 is not installed, and the
// loader refuses the module) must not stop the game or make it wait.
void TestSound::unusableModuleIsSilence() {
    QFETCH(QByteArray, contents);
    const QString path = m_dir.filePath("module.so");
    QFile::remove(path);
    if (!contents.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    ModuleSound sound(faults, path, ZD_SOUNDS_DIR);
    QElapsedTimer clock;
    clock.start();
    sound.prepare();
    sound.SoundCue("bell.wav");
    sound.SoundCue("win.wav");
    QVERIFY(clock.elapsed() < 250);
}

// A load that never ends (here the loader blocks reading a FIFO, as it
// would on a hung file system or device) made every cue wait the whole
// limit, a second of frozen window per answer.
void TestSound::hungLoadCostsOneCue() {
    const QString path = m_dir.filePath("hung.so");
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

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
