// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Whole-program performance, against a floor, in one run:
// - start-up: from exec until the options window is first exposed, under the
//   offscreen platform and under X (run this under xvfb-run);
// - peak resident memory at that moment;
// - game start: from Start Game until the game window is exposed showing the
//   first scrambled word of a 10,000-word list, against the floor's plain
//   switch to a second window;
// - sound cues on SDL's disk driver: from the call until the first sound
//   frame reaches the device, and the whole call against the cue's length;
// - the word-list load at 1,000 to 10,000 words.
// The program and the floor run interleaved, after a warm-up; medians.
// Usage: perf PROBE_OURS PROBE_FLOOR LISTS_DIR SOUNDS_DIR [RUNS]
#include "declarations.h"
#include "probe.h"
#include "sdlsound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Probe {
    double startupMs = 0, rssMb = 0, gameMs = 0;
};

Probe runProbe(const QString& program, const char* mode, const QString& home,
               const char* platform) {
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform);
    process.setProcessEnvironment(env);
    const long long started = monotonicNs();
    process.start(program, {QString::fromLatin1(mode), home});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), mode,
               process.readAllStandardError().constData());
    Probe probe;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 3)
            continue;
        if (f[0] == "exposed") {
            probe.startupMs = (f[1].toLongLong() - started) / 1e6;
            probe.rssMb = f[2].toLong() / 1024.0;
        } else if (f[0] == "game") {
            probe.gameMs = f[1].toLongLong() / 1e6;
        }
    }
    return probe;
}

void writeList(const QString& path, const QStringList& words) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(words.join('\n').toUtf8() + '\n');
}

QStringList shippedWords(const QString& lists) {
    QStringList words;
    for (const char* name : {"7.dat", "8.dat", "6.dat", "9.dat"}) {
        QFile f(QDir(lists).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", name);
        for (const QByteArray& w : f.readAll().split('\n'))
            if (!w.isEmpty())
                words << QString::fromUtf8(w);
    }
    return words.mid(0, 10000);
}

void row(const char* what, double ours, double floor, const char* unit, const char* goal) {
    std::printf("%-34s %9.2f %9.2f %s  ratio %.3f  %s\n", what, ours, floor, unit,
                floor > 0 ? ours / floor : 0.0, goal);
}

void programs(const QString& ours, const QString& floor, const QString& home, int runs) {
    std::printf("%-34s %9s %9s\n", "", "ours", "floor");
    for (const char* platform : {"offscreen", "xcb"}) {
        if (std::strcmp(platform, "xcb") == 0 && qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::printf("(no DISPLAY: run under xvfb-run for the X figures)\n");
            continue;
        }
        std::vector<double> start[2], rss[2], game[2];
        for (int i = -2; i < runs; ++i) { // two warm-up rounds
            const QString* which[2] = {&ours, &floor};
            for (int k = 0; k < 2; ++k) {
                const Probe s = runProbe(*which[k], "startup", home, platform);
                const Probe g = runProbe(*which[k], "game", home, platform);
                if (i < 0)
                    continue;
                start[k].push_back(s.startupMs);
                rss[k].push_back(s.rssMb);
                game[k].push_back(g.gameMs);
            }
        }
        std::printf("[%s, %d runs each]\n", platform, runs);
        row("start-up to options window", median(start[0]), median(start[1]), "ms",
            "(goal: at most 1.10)");
        row("peak RSS at that moment", median(rss[0]), median(rss[1]), "MiB",
            "(goal: at most 1.10)");
        const double over = median(game[0]) - median(game[1]);
        std::printf("%-34s %9.2f %9.2f ms  over the floor %.2f ms  (goal: at most 5 ms: %s)\n",
                    "game start, 10,000 words", median(game[0]), median(game[1]), over,
                    over <= 5 ? "met" : "MISSED");
    }
}

// Reads what SDL's disk driver writes into a FIFO and notes when the first
// non-silent byte comes after `armed` is set.
struct DeviceTap {
    std::atomic<long long> armed{0}, firstSound{0};
    std::thread reader;

    explicit DeviceTap(const QString& fifo) {
        reader = std::thread([this, path = QFile::encodeName(fifo)] {
            const int fd = ::open(path.constData(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                if (armed && !firstSound &&
                    std::any_of(buffer, buffer + n, [](char c) { return c != 0; }))
                    firstSound = monotonicNs();
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
};

void sounds(const QString& soundsDir, int runs) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("device");
    if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(fifo));
    DeviceTap tap(fifo);
    auto sound = std::make_unique<SdlSound>(soundsDir);

    QFile wav(QDir(soundsDir).filePath("bell.wav"));
    if (!wav.open(QIODevice::ReadOnly))
        qFatal("no bell.wav");
    const QByteArray bytes = wav.readAll();
    const qsizetype data = bytes.indexOf("data");
    if (data < 0)
        qFatal("bell.wav has no data chunk");
    const auto* size = reinterpret_cast<const uchar*>(bytes.constData() + data + 4);
    const double pcmBytes = double(size[0] | size[1] << 8 | size[2] << 16 | qint64(size[3]) << 24);
    const double cueMs = pcmBytes / (44100.0 * 2) * 1000; // 16-bit mono

    std::vector<double> latency, call;
    double firstLatency = 0, firstCall = 0;
    for (int i = 0; i <= runs; ++i) {
        // Between cues the paused device writes silence, which pushes the
        // last cue's tail out of the stdio buffer before the next is timed.
        std::this_thread::sleep_for(std::chrono::milliseconds(i == 0 ? 0 : 200));
        tap.firstSound = 0;
        const long long t0 = monotonicNs();
        tap.armed = t0;
        sound->SoundCue("bell.wav");
        const long long t1 = monotonicNs();
        const double l = tap.firstSound ? (tap.firstSound - t0) / 1e6 : -1;
        if (i == 0) {
            firstLatency = l;
            firstCall = (t1 - t0) / 1e6;
        } else {
            latency.push_back(l);
            call.push_back((t1 - t0) / 1e6);
        }
    }
    std::printf("\n[sound, SDL disk driver, bell.wav %.0f ms; %d later cues]\n", cueMs, runs);
    std::printf("first cue:  first frame at %.1f ms, call %.1f ms (%.3f of the cue)\n",
                firstLatency, firstCall, firstCall / cueMs);
    std::printf("later cue:  first frame at %.1f ms, call %.1f ms (%.3f of the cue; goal: at most "
                "1.05: %s)\n",
                median(latency), median(call), median(call) / cueMs,
                median(call) / cueMs <= 1.05 ? "met" : "MISSED");
    // The disk driver waits a whole number of milliseconds a buffer, 11 for
    // 512 frames: it plays 5% faster than the sound.
    const double paceMs = cueMs * 11 / (512 * 1000.0 / 44100);
    std::printf("later cue against the disk driver's own pace (%.0f ms for the cue): %.3f\n",
                paceMs, median(call) / paceMs);
    std::printf("(first-frame times are as the FIFO sees them: SDL writes the file through a "
                "4 KiB stdio buffer, 46 ms of sound)\n");
    sound.reset(); // closes the device, which ends the reader
    tap.reader.join();
}

void loads(const QString& lists, int runs) {
    const QStringList words = shippedWords(lists);
    std::printf("\n[word-list load, median of %d]\n", runs * 5);
    for (int count : {1000, 2500, 5000, 10000}) {
        QTemporaryDir dir;
        writeList(dir.filePath("4.dat"), words.mid(0, count));
        Declarations state(dir.path());
        state.listFile = "4.dat";
        std::vector<double> ms;
        for (int i = 0; i < runs * 5; ++i) {
            const long long t0 = monotonicNs();
            if (state.loadWordList())
                qFatal("load failed");
            ms.push_back((monotonicNs() - t0) / 1e6);
        }
        std::printf("%6d words: %7.3f ms  (%.1f ns a word)\n", count, median(ms),
                    median(ms) * 1e6 / count);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: perf PROBE_OURS PROBE_FLOOR LISTS_DIR SOUNDS_DIR [RUNS]\n");
        return 2;
    }
    const int runs = argc > 5 ? std::max(10, std::atoi(argv[5])) : 10;
    QTemporaryDir home;
    QDir(home.path()).mkpath("lists");
    writeList(home.filePath("lists/4.dat"), shippedWords(argv[3]));

    programs(argv[1], argv[2], home.path(), runs);
    sounds(argv[4], runs);
    loads(argv[3], runs);
    return 0;
}
