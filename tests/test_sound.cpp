// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound cues on SDL's disk audio driver, which writes what the
// device would play into a file at the device's pace: a cue returns only once
// all of it has gone to the device, whether the service is linked in or
// loaded from the sound module, and a missing or broken file, no audio at
// all, or no module is silence that returns at once. A module whose load
// hangs is test_hangs'.
#include "modulesound.h"
#include "qtfixtures.h"
#include "sdlsound.h"
#include "soundfixtures.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
    void cleanupTestCase();
    void cuePlaysToItsEnd_data();
    void cuePlaysToItsEnd();
    void unplayableFileIsSilence_data();
    void unplayableFileIsSilence();
    void noAudioDeviceIsSilence_data();
    void noAudioDeviceIsSilence();
    void unusableModuleIsSilence_data();
    void unusableModuleIsSilence();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestSound::init() {
    const QString wanted = m_dir.filePath("device.raw");
    m_output = diskDeviceFile(wanted);
    QFile::remove(m_output);
    useDiskDevice(wanted);
}

// The device's file may be outside the test's own folder.
void TestSound::cleanupTestCase() {
    QFile::remove(m_output);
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
    // SDL may still hold the last samples (in stdio's buffer on Linux) when
    // SoundCue returns; closing the device flushes them.
    qsizetype heldBack = 0;
    QList<qsizetype> writtenAtReturn;
    {
        const auto sound = makeSound(fromModule, ZD_SOUNDS_DIR);
        for (int round = 0; round < 2; ++round) { // the second from the kept device
            QElapsedTimer clock;
            clock.start();
            sound->SoundCue(U"bell.wav");
            const double seconds = clock.nsecsElapsed() / 1e9;
            writtenAtReturn << QFileInfo(m_output).size();
            heldBack = heldBackBy(m_output);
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
        QVERIFY2(at + cue.size() <= atReturn + heldBack, "before SoundCue returned");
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
    sound.SoundCue(U"broken.wav");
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
    sound->SoundCue(U"bell.wav");
    sound->SoundCue(U"win.wav");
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
    sound.SoundCue(U"bell.wav");
    sound.SoundCue(U"win.wav");
    QVERIFY(clock.elapsed() < 250);
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
