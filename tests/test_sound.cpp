// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound cues on SDL's disk audio driver, which writes what the
// device would play into a file at the device's pace: a cue returns only once
// all of it has gone to the device, and a missing or broken file, or no audio
// at all, is silence that returns at once.
#include "sdlsound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The PCM samples of a WAV file: the body of its "data" chunk.
QByteArray pcmOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wav = f.readAll();
    const qsizetype at = wav.indexOf("data");
    if (at < 0)
        return {};
    const auto* size = reinterpret_cast<const uchar*>(wav.constData() + at + 4);
    const qsizetype length = size[0] | size[1] << 8 | size[2] << 16 | qsizetype(size[3]) << 24;
    return wav.mid(at + 8, length);
}

constexpr double bytesPerSecond = 44100 * 2; // the device: 44.1 kHz, 16-bit, mono

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cuePlaysToItsEnd();
    void unplayableFileIsSilence_data();
    void unplayableFileIsSilence();
    void noAudioDeviceIsSilence();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TestSound::init() {
    m_output = m_dir.filePath("device.raw");
    QFile::remove(m_output);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_output.toLocal8Bit());
    // The driver waits a whole number of milliseconds a buffer; 11 for 512
    // frames would run 5% faster than the sound. 12 keeps it at or below.
    qputenv("SDL_DISKAUDIODELAY", "12");
}

void TestSound::cuePlaysToItsEnd() {
    const QByteArray pcm = pcmOf(ZD_SOUNDS_DIR "/bell.wav");
    QVERIFY(pcm.size() > 10000);
    // SDL writes the file through stdio, whose buffer (the file system's
    // block size) may still hold the last samples when SoundCue returns;
    // closing the device flushes it.
    qsizetype stdioBuffer = 0;
    QList<qsizetype> writtenAtReturn;
    {
        SdlSound sound(ZD_SOUNDS_DIR);
        for (int round = 0; round < 2; ++round) { // the second from the kept device
            QElapsedTimer clock;
            clock.start();
            sound.SoundCue("bell.wav");
            const double seconds = clock.nsecsElapsed() / 1e9;
            writtenAtReturn << QFileInfo(m_output).size();
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(m_output).constData(), &info), 0);
            stdioBuffer = info.st_blksize;
            QVERIFY2(seconds >= pcm.size() / bytesPerSecond, qPrintable(QString::number(seconds)));
        }
    }
    QFile written(m_output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray device = written.readAll();
    qsizetype from = 0;
    for (qsizetype atReturn : writtenAtReturn) {
        const qsizetype at = device.indexOf(pcm, from);
        QVERIFY2(at >= 0, "the whole cue went to the device");
        QVERIFY2(at + pcm.size() <= atReturn + stdioBuffer, "before SoundCue returned");
        from = at + pcm.size();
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

void TestSound::noAudioDeviceIsSilence() {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSound sound(ZD_SOUNDS_DIR);
    QElapsedTimer clock;
    clock.start();
    sound.SoundCue("bell.wav");
    sound.SoundCue("win.wav");
    QVERIFY(clock.elapsed() < 250);
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
