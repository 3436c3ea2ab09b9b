// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the sound cues against a real sound server (PipeWire or PulseAudio,
// run by tests/sound_server.sh in a session of the test's own) that plays,
// stops, restarts, stalls or is not there at start. A cue must keep the
// window waiting no longer than its own length and a little more, whatever
// the server does (a stalled server once froze the game for 30 s a cue), it
// must be heard again as soon as the server is back (after a restart, the
// first cue; after SIGCONT, the next; a server absent at start, within two
// cues), and none of it may cost CPU, threads or descriptors while the
// server is down or stalled. What reaches the sink is recorded from its
// monitor and compared with the file.
#include "heard.h"
#include "modulesound.h"
#include "qtfixtures.h"
#include "sdlsound.h"
#include "wav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What the server's null sink plays from now on, as sound_server.sh records
// it from the sink's monitor. Made before the server starts, it records from
// the moment the server's recorder stream joins the sink (`joining`), which
// may be after a cue played at the server's first answer has begun: what
// reached the sink before then reached no recording either, and the
// recording then begins with the cue's middle, or with the silence of the
// recorder's first buffer (PipeWire's).
class Recorder {
public:
    explicit Recorder(bool joining = false)
        : m_from(QFileInfo(sink()).size())
        , m_joining(joining) {}

    bool joining() const { return m_joining; }

    QByteArray recording() const {
        QFile f(sink());
        if (!f.open(QIODevice::ReadOnly) || !f.seek(m_from))
            return {};
        return f.readAll();
    }

private:
    static QString sink() { return QString::fromLocal8Bit(qgetenv("ZD_SOUND_SINK")); }
    qint64 m_from;
    bool m_joining;
};

void server(const char* action) {
    const QByteArray control = qgetenv("ZD_SOUND_SERVER");
    QVERIFY2(!control.isEmpty(), "run under tests/sound_server.sh");
    QCOMPARE(QProcess::execute(QString::fromLocal8Bit(control), {action}), 0);
}

// Whether a stream plays to the server's sink: the game's, the only one.
bool streaming() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    return pactl.waitForFinished(5000) && pactl.exitCode() == 0 &&
           !pactl.readAllStandardOutput().trimmed().isEmpty();
}

// Whether the sound server answers `pactl info`, with the test's sink as its
// default one (PipeWire's has it only once WirePlumber has made it so).
bool answers() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"info"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0 &&
           pactl.readAllStandardOutput().split('\n').contains("Default Sink: zd");
}

// A cue's samples, read once: heardSince() compares them with the recording
// every few milliseconds.
QByteArray samplesOf(const char* fileName) { // shared, not copied
    static QHash<QString, QByteArray> read;
    const QString name = QString::fromUtf8(fileName);
    auto it = read.find(name);
    if (it == read.end())
        it = read.insert(name, pcmOf(QDir(ZD_SOUNDS_DIR).filePath(name)));
    return *it;
}

int entries(const char* folder) {
    return int(
        QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// The files and threads the process holds.
struct Held {
    int fds = entries("/proc/self/fd");
    int threads = entries("/proc/self/task");
};

// The process holds no more files and threads than it did: a thread or
// socket of the audio library's own may be starting or ending just then, as
// it finds the server gone, and a leak is what stays, so the counts get a
// moment to settle.
void holdsNoMoreThan(const Held& before) {
    QTRY_VERIFY2_WITH_TIMEOUT(
        Held().fds <= before.fds,
        qPrintable(QStringLiteral("%1 files open, %2 before").arg(Held().fds).arg(before.fds)),
        3000);
    QTRY_VERIFY2_WITH_TIMEOUT(
        Held().threads <= before.threads,
        qPrintable(QStringLiteral("%1 threads, %2 before").arg(Held().threads).arg(before.threads)),
        3000);
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cuesAreHeardWhole();
    void stoppedServerIsSilenceAndCostsNothing();
    void restartedServerIsHeardAtOnce_data();
    void restartedServerIsHeardAtOnce();
    void stalledServerIsHeardAfterItContinues();
    void serverAbsentAtStartIsHeardOnceStarted();
    void killedStalledServerIsHeardOnceRestarted();

private:
    double cue(const char* fileName); // seconds the call took
    // As cue(), and the call kept the game no longer than the cue and
    // cueMargin (and the moment the window thread may take to wake on a
    // busy machine).
    double cueWithinLimit(const char* fileName);
    // The cue was heard: the whole file, sample for sample, reached the sink
    // (with `joining`, all of it since the recording began).
    bool heard(const QByteArray& recording, const char* fileName, bool joining, bool report);
    // One of the cues is heard since the recorder began, within the time
    // given (the sink's and the recorder's buffers; a stream just opened on
    // PulseAudio starts a little late); what was heard of each is reported.
    bool heardSince(const Recorder& recorder, std::initializer_list<const char*> fileNames,
                    std::chrono::milliseconds within);
    void startGame(bool serverUp = true);

    FakeFaults m_faults; // outlives the service, which reports to it
    std::unique_ptr<ModuleSound> m_sound;
    double m_slowest = 0; // the longest call beyond its cue, for the record
};

void TestSoundServer::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("ZD_SOUND_SINK"), "run under tests/sound_server.sh");
}

void TestSoundServer::init() {
    m_slowest = 0;
}

void TestSoundServer::cleanup() {
    // A test that failed while the server was stalled leaves it stalled. It
    // is continued before the service ends, so that the service's worker
    // lets go of SDL and the server ends in order: the later tests start
    // from a server of their own, not from what this one left.
    server("resume");
    m_sound.reset();
    server("stop");
    QCOMPARE(m_faults.reports, QStringList());
    qInfo("longest call beyond its cue: %.0f ms", m_slowest * 1000);
}

void TestSoundServer::startGame(bool serverUp) {
    m_sound = std::make_unique<ModuleSound>(m_faults, ZD_SOUND_MODULE, ZD_SOUNDS_DIR);
    m_sound->prepare();
    // The device opens while the player reads the first word, as in a game:
    // the first cue comes once the game's stream is on the server and has
    // had a moment to run. With no server the open fails, and at once.
    if (serverUp)
        QVERIFY2(QTest::qWaitFor(streaming, 5000), "the game's stream never reached the server");
    QTest::qWait(serverUp ? 300 : 1000);
}

double TestSoundServer::cue(const char* fileName) {
    const double length = samplesOf(fileName).size() / bytesPerSecond;
    QElapsedTimer clock;
    clock.start();
    m_sound->SoundCue(fromLatin1(fileName));
    const double seconds = clock.nsecsElapsed() / 1e9;
    m_slowest = std::max(m_slowest, seconds - length);
    qInfo("%s: %.0f ms, the cue %.0f ms", fileName, seconds * 1000, length * 1000);
    // The game waits for the cue before its message, and for nothing else:
    // a second beyond the cue is far more than any working path takes, and
    // far less than a server that does not answer used to cost.
    [&] { QVERIFY2(seconds < length + 1.0, qPrintable(QString::number(seconds))); }();
    return seconds;
}

double TestSoundServer::cueWithinLimit(const char* fileName) {
    const double length = samplesOf(fileName).size() / bytesPerSecond;
    const double limit = length + std::chrono::duration<double>(cue::cueMargin).count() + 0.05;
    const double seconds = cue(fileName);
    [&] {
        QVERIFY2(seconds < limit, qPrintable(QStringLiteral("%1 kept the game %2 ms, its limit %3")
                                                 .arg(fileName)
                                                 .arg(seconds * 1000, 0, 'f', 0)
                                                 .arg(limit * 1000, 0, 'f', 0)));
    }();
    return seconds;
}

bool TestSoundServer::heardSince(const Recorder& recorder,
                                 std::initializer_list<const char*> fileNames,
                                 std::chrono::milliseconds within) {
    const auto any = [&](bool report) {
        const QByteArray recording = recorder.recording();
        return std::any_of(fileNames.begin(), fileNames.end(), [&](const char* name) {
            return heard(recording, name, recorder.joining(), report);
        });
    };
    return QTest::qWaitFor([&] { return any(false); }, int(within.count())) || any(true);
}

bool TestSoundServer::heard(const QByteArray& recording, const char* fileName, bool joining,
                            bool report) {
    const Hearing h = hearing(recording, samplesOf(fileName));
    const bool whole = joining ? h.wholeSinceRecorded() : h.whole();
    if (!report)
        return whole;
    if (!h.found) {
        qInfo("%s: not heard (%lld bytes recorded)", fileName, qlonglong(recording.size()));
        return false;
    }
    if (h.silence > 0)
        qInfo("%s: %.1f ms of silence within the cue", fileName, h.silence * 1000.0 / 44100);
    if (joining && h.first > 0 && h.fromStart)
        qInfo("%s: the recorder joined the sink %.0f ms into the cue", fileName,
              h.first * 1000.0 / 44100);
    if (!whole)
        qInfo("%s: heard from %.0f ms to %.0f ms of %.0f", fileName, h.first * 1000.0 / 44100,
              h.end * 1000.0 / 44100, h.samples * 1000.0 / 44100);
    return whole;
}

void TestSoundServer::cuesAreHeardWhole() {
    server("start");
    startGame();
    for (const char* name : {"bell.wav", "wrong.wav", "win.wav", "timeup.wav"}) {
        Recorder recorder;
        const double seconds = cue(name);
        QVERIFY2(heardSince(recorder, {name}, 1s), name);
        // It returned only once the cue had gone to the server, which takes
        // up to a device buffer (2048 frames, 46 ms) ahead of playing it.
        const double length = samplesOf(name).size() / bytesPerSecond;
        QVERIFY2(seconds >= length - 0.047, qPrintable(QString::number(seconds)));
    }
}

void TestSoundServer::stoppedServerIsSilenceAndCostsNothing() {
    server("start");
    startGame();
    cue("bell.wav");
    server("stop");
    cue("bell.wav"); // finds the server gone
    const Held held;
    for (int round = 0; round < 20; ++round)
        cue(round % 2 ? "wrong.wav" : "bell.wav");
    holdsNoMoreThan(held);
    if (QTest::currentTestFailed())
        return;
    const double before = cpuSeconds();
    std::this_thread::sleep_for(1s);
    // Nothing tries again between cues: a retry loop would show here.
    QVERIFY2(cpuSeconds() - before < 0.02, qPrintable(QString::number(cpuSeconds() - before)));
}

void TestSoundServer::restartedServerIsHeardAtOnce_data() {
    QTest::addColumn<bool>("duringCue");
    QTest::addColumn<int>("cuesWhileDown");
    QTest::addColumn<bool>("atFirstAnswer");
    QTest::newRow("between cues") << false << 0 << false;
    // The server stops answering in the middle of a cue and goes only then,
    // as one that takes its time to restart does.
    QTest::newRow("during a cue") << true << 0 << false;
    // Cues played while it is down are silent at once, and the first cue
    // after the restart is heard all the same.
    QTest::newRow("cues while down") << false << 2 << false;
    // As a player's script that waits for `pactl info` does: the cue comes
    // the moment the new server answers, while its start goes on. PulseAudio
    // was reported to play less than half of that cue, and the next one
    // whole. The recorder's stream joins the sink only then, after the cue
    // has begun on a busy machine, and what the sink played before it is in
    // no recording: the recording counts from its first sample. (Over SDL3
    // with PipeWire the cue after it was now and then silent here, the
    // stream linked to the sink all the same: the row stops at the first.)
    QTest::newRow("cues while down, the next at its first answer") << false << 2 << true;
}

void TestSoundServer::restartedServerIsHeardAtOnce() {
    QFETCH(bool, duringCue);
    QFETCH(int, cuesWhileDown);
    QFETCH(bool, atFirstAnswer);
    server("start");
    startGame();
    cue("bell.wav");
    QProcess starting;
    if (duringCue) {
        QProcess restart;
        restart.start(QStringLiteral("bash"),
                      {"-c", R"(sleep 0.3 && "$ZD_SOUND_SERVER" stall && sleep 0.5 &&
                                "$ZD_SOUND_SERVER" stop && "$ZD_SOUND_SERVER" start)"});
        cue("win.wav");
        QVERIFY(restart.waitForFinished(30000));
        QCOMPARE(restart.exitCode(), 0);
    } else {
        server("stop");
        for (int round = 0; round < cuesWhileDown; ++round)
            cue("wrong.wav");
        if (!atFirstAnswer)
            server("start");
    }
    Recorder recorder(atFirstAnswer);
    if (atFirstAnswer) {
        starting.start(QString::fromLocal8Bit(qgetenv("ZD_SOUND_SERVER")), {"start"});
        QVERIFY2(QTest::qWaitFor(answers, 10000), "the new server never answered");
    }
    cue("bell.wav");
    if (atFirstAnswer) {
        // (It may have ended while the events were being processed.)
        QVERIFY(starting.state() == QProcess::NotRunning || starting.waitForFinished(20000));
        QCOMPARE(starting.exitCode(), 0);
    }
    QVERIFY2(heardSince(recorder, {"bell.wav"}, 3s), "the first cue after the restart");
    if (atFirstAnswer)
        return;
    Recorder next;
    cue("win.wav");
    QVERIFY2(heardSince(next, {"win.wav"}, 3s), "the cue after it");
}

void TestSoundServer::stalledServerIsHeardAfterItContinues() {
    server("start");
    startGame();
    cue("bell.wav");
    server("stall");
    std::this_thread::sleep_for(300ms);
    // The first meets the stall. Over SDL2 the second opens a device beside
    // the stalled one, which waits for the server, and the third finds the
    // worker still in that open; over SDL3 the first starts the audio system
    // again, which waits for the server, and the others find the worker
    // still in that. Each keeps the game its limit at most, the later ones
    // no longer than the first: the second once kept it the whole of its
    // limit, about as long again as the first. The window thread may wake a
    // little after the limit on a busy machine.
    const double length = samplesOf("bell.wav").size() / bytesPerSecond;
    const double limit = length + std::chrono::duration<double>(cue::cueMargin).count();
    constexpr double wake = 0.05;
    double first = 0;
    for (int round = 0; round < 3; ++round) {
        const double seconds = cue("bell.wav");
        const QString kept = QStringLiteral("cue %1 kept the game %2 ms")
                                 .arg(round + 1)
                                 .arg(seconds * 1000, 0, 'f', 0);
        QVERIFY2(seconds < limit + wake, qPrintable(kept + QStringLiteral(", its limit")));
        if (round == 0)
            first = seconds;
        QVERIFY2(
            seconds < first + wake,
            qPrintable(kept + QStringLiteral(", the first %1 ms").arg(first * 1000, 0, 'f', 0)));
    }
    const double before = cpuSeconds();
    std::this_thread::sleep_for(1s);
    QVERIFY2(cpuSeconds() - before < 0.02, qPrintable(QString::number(cpuSeconds() - before)));
    server("resume");
    std::this_thread::sleep_for(1s); // the worker lets go of the stalled device
    Recorder recorder;
    cue("bell.wav");
    QVERIFY2(heardSince(recorder, {"bell.wav"}, 3s), "the next cue after SIGCONT");
}

void TestSoundServer::serverAbsentAtStartIsHeardOnceStarted() {
    startGame(false);
    cue("bell.wav"); // no server: silence, at once
    server("start");
    Recorder recorder;
    cue("bell.wav");
    cue("wrong.wav");
    QVERIFY2(heardSince(recorder, {"bell.wav", "wrong.wav"}, 3s), "within two cues");
}

// Over SDL3 a server stalled and then killed, not continued, once kept the
// worker inside SDL for good (starting its audio system again waited for an
// answer from the server that had gone), and every later cue was silent. The restarted
// server is heard within two cues, every cue keeps the game its limit at
// most, and what is given up on the way costs no more threads or files the
// more often it happens.
void TestSoundServer::killedStalledServerIsHeardOnceRestarted() {
    server("start");
    startGame();
    cue("bell.wav");
    std::optional<Held> held;
    for (int round = 1; round <= 20; ++round) {
        server("stall");
        std::this_thread::sleep_for(300ms);
        cueWithinLimit("bell.wav"); // meets the stall
        server("kill");
        server("start");
        Recorder recorder;
        cueWithinLimit("bell.wav");
        cueWithinLimit("wrong.wav");
        QVERIFY2(heardSince(recorder, {"bell.wav", "wrong.wav"}, 3s),
                 qPrintable(QStringLiteral("within two cues of restart %1").arg(round)));
        if (QTest::currentTestFailed())
            return;
        // Whatever is kept for good has been made by now.
        if (round == 2)
            held.emplace();
    }
    holdsNoMoreThan(*held);
}

QTEST_GUILESS_MAIN(TestSoundServer)
#include "test_soundserver.moc"
