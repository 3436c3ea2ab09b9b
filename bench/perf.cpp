// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Whole-program performance, against a floor, in one run:
// - start-up under X (run this with an X server, as scripts/bench-app does):
//   from exec to the first paint of the options window as the X server sees
//   it (the first DAMAGE report on a window of the new client), and to its
//   first expose as Qt reports it;
// - resident memory 800 ms after that first paint;
// - game start: from Start Game until the game window is exposed showing the
//   first scrambled word of a 10,000-word list, against the floor's plain
//   switch to a second window;
// - sound cues on SDL's disk driver: from the call until the first sound
//   frame reaches the device, and the whole call against the cue's length;
// - the word-list load at 1,000 to 10,000 words.
// The floor is a separate program that links Qt Widgets and nothing of ours.
// The two run interleaved, in alternating order, after two warm-up rounds;
// the figures are medians, and the ratios the medians of the same-round ratios.
// Usage: perf PROBE_OURS PROBE_FLOOR SOUND_MODULE LISTS_DIR SOUNDS_DIR [ROUNDS]
#include "declarations.h"
#include "faults.h"
#include "listfiles.h"
#include "modulesound.h"
#include "probe.h"
#include "xpaint.h"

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

// A benchmark has no window to show an error in: it stops with it.
class Stop : public Faults {
public:
    void report(const QString& what) override { qFatal("%s", qPrintable(what)); }
    bool ending() const override { return false; }
} faults;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Probe {
    double paintMs = 0, exposeMs = 0, rssMb = 0, gameMs = 0;
};

double residentMb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024.0;
    return 0;
}

// One run of a probe. In start-up runs, also the first paint as the X server
// saw it and the resident memory 800 ms after it.
Probe runProbe(FirstPaint& x, const QString& program, const char* mode, const QString& home) {
    const bool startup = std::strcmp(mode, "startup") == 0;
    QProcess process;
    if (startup)
        x.arm();
    const long long started = monotonicNs();
    process.start(program, {QString::fromLatin1(mode), home});
    Probe probe;
    if (startup && process.waitForStarted(10000)) {
        const long long paint = x.firstPaint(started + 10'000'000'000LL);
        if (!paint)
            qFatal("%s drew nothing", qPrintable(program));
        probe.paintMs = (paint - started) / 1e6;
        std::this_thread::sleep_until(
            std::chrono::steady_clock::time_point(std::chrono::nanoseconds(paint + 800'000'000LL)));
        probe.rssMb = residentMb(process.processId());
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), mode,
               process.readAllStandardError().constData());
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 3)
            continue;
        if (f[0] == "exposed")
            probe.exposeMs = (f[1].toLongLong() - started) / 1e6;
        else if (f[0] == "game")
            probe.gameMs = f[1].toLongLong() / 1e6;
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

// Ours and the floor's medians, and the median of the same-round ratios.
void row(const char* what, const std::vector<double> (&v)[2], const char* unit, const char* goal,
         double most) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < v[0].size(); ++i)
        ratios.push_back(v[1][i] > 0 ? v[0][i] / v[1][i] : 0);
    const double ratio = median(ratios);
    std::printf("%-28s %9.2f %9.2f %-3s  ratio %.3f  %s%s\n", what, median(v[0]), median(v[1]),
                unit, ratio, goal,
                most <= 0       ? ""
                : ratio <= most ? ": met"
                                : ": MISSED");
}

void programs(const QString& ours, const QString& floor, const QString& home, int runs) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qFatal("no DISPLAY: run with an X server, as scripts/bench-app does");
    qputenv("QT_QPA_PLATFORM", "xcb");
    FirstPaint x;
    std::vector<double> paint[2], expose[2], rss[2], game[2];
    for (int i = -2; i < runs; ++i) { // two warm-up rounds
        // The order alternates from round to round, so that neither program
        // always runs on the machine as the other left it.
        for (int j = 0; j < 2; ++j) {
            const int k = (i + j) & 1;
            const QString& program = k == 0 ? ours : floor;
            const Probe s = runProbe(x, program, "startup", home);
            const Probe g = runProbe(x, program, "game", home);
            if (i < 0)
                continue;
            paint[k].push_back(s.paintMs);
            expose[k].push_back(s.exposeMs);
            rss[k].push_back(s.rssMb);
            game[k].push_back(g.gameMs);
        }
    }
    std::printf("[X (Xvfb), %d rounds, interleaved; medians, and the median of the rounds' "
                "ratios]\n",
                runs);
    std::printf("%-28s %9s %9s\n", "", "ours", "floor");
    row("exec to first paint", paint, "ms", "(goal: at most 1.05)", 1.05);
    row("exec to first expose", expose, "ms", "(for reference)", 0);
    row("RSS 800 ms after the paint", rss, "MiB", "(goal: at most 1.05)", 1.05);
    std::vector<double> over;
    for (std::size_t i = 0; i < game[0].size(); ++i)
        over.push_back(game[0][i] - game[1][i]);
    const double more = median(over);
    std::printf("%-28s %9.2f %9.2f ms   over the floor %.2f ms  (goal: at most 5 ms: %s)\n",
                "Start Game to first word", median(game[0]), median(game[1]), more,
                more <= 5 ? "met" : "MISSED");
}

// Reads what SDL's disk driver writes into a FIFO and notes when the first
// non-silent byte comes after `armed` is set. SDL writes the file through a
// stdio buffer of 4 KiB (46 ms of sound) at the device's pace, so a byte
// reaches the FIFO only when its buffer is full: the moment it went to the
// device is its arrival less the time of the bytes after it in its buffer.
struct DeviceTap {
    static constexpr long long stdioBuffer = 4096;
    std::atomic<long long> armed{0}, firstSound{0};
    std::thread reader;

    explicit DeviceTap(const QString& fifo) {
        reader = std::thread([this, path = QFile::encodeName(fifo)] {
            const int fd = ::open(path.constData(), O_RDONLY);
            char buffer[4096];
            long long offset = 0;
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0; offset += n) {
                if (!armed || firstSound)
                    continue;
                const char* sound = std::find_if(buffer, buffer + n, [](char c) { return c != 0; });
                if (sound == buffer + n)
                    continue;
                const long long at = offset + (sound - buffer);
                const long long after = stdioBuffer - at % stdioBuffer;
                firstSound = monotonicNs() - after * 1'000'000'000LL / (44100 * 2);
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
};

void sounds(const QString& module, const QString& soundsDir, int runs) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("device");
    if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(fifo));
    DeviceTap tap(fifo);
    // As in the game: the module is loaded when a game starts, and the
    // first cue here comes at once, before a player could answer.
    auto sound = std::make_unique<ModuleSound>(faults, module, soundsDir);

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
        if (i == 0)
            sound->prepare();
        sound->SoundCue(U"bell.wav");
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
    std::printf("first cue, at Start Game: first frame at %.1f ms (goal: at most 50 ms: %s), "
                "call %.1f ms (%.3f of the cue)\n",
                firstLatency, firstLatency >= 0 && firstLatency <= 50 ? "met" : "MISSED", firstCall,
                firstCall / cueMs);
    std::printf("later cue:  first frame at %.1f ms, call %.1f ms (%.3f of the cue; goal: at most "
                "1.05: %s)\n",
                median(latency), median(call), median(call) / cueMs,
                median(call) / cueMs <= 1.05 ? "met" : "MISSED");
    // The disk driver waits a whole number of milliseconds a buffer, 46 for
    // the sound service's 2048 frames: it plays 1% faster than the sound.
    const double paceMs = cueMs * 46 / (2048 * 1000.0 / 44100);
    std::printf("later cue against the disk driver's own pace (%.0f ms for the cue): %.3f\n",
                paceMs, median(call) / paceMs);
    sound.reset(); // closes the device, which ends the reader
    tap.reader.join();
}

void loads(const QString& lists, int runs) {
    const QStringList words = shippedWords(lists);
    std::printf("\n[word-list load, median of %d]\n", runs * 5);
    for (int count : {1000, 2500, 5000, 10000}) {
        QTemporaryDir dir;
        writeList(dir.filePath("4.dat"), words.mid(0, count));
        const auto clock = [] { return std::uint64_t{1}; };
        ListFiles files(dir.path());
        Declarations state(files, charsetDecoder("UTF-8"), clock);
        state.listFile = U"4.dat";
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
    if (argc < 6) {
        std::fprintf(stderr, "usage: perf PROBE_OURS PROBE_FLOOR SOUND_MODULE LISTS_DIR SOUNDS_DIR "
                             "[ROUNDS]\n");
        return 2;
    }
    const int runs = argc > 6 ? std::max(20, std::atoi(argv[6])) : 20;
    QTemporaryDir home;
    QDir(home.path()).mkpath("lists");
    writeList(home.filePath("lists/4.dat"), shippedWords(argv[4]));

    programs(argv[1], argv[2], home.path(), runs);
    sounds(argv[3], argv[5], runs);
    loads(argv[4], runs);
    return 0;
}
