// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Hot paths of the game core, each beside a floor measured in the same run:
// - loading a 10,000-word list, against reading the same bytes and splitting
//   them at line ends without decoding;
// - the answer scan over the store (10,000 exact comparisons, the answer not
//   in the list), against std::find over std::u32string;
// - scrambling a ten-letter word and dealing a word.
// After the runs it prints each hot path's ratio to its floor.
#include "declarations.h"
#include "listfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// 10,000 real words from the shipped lists, longest lists first.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    QStringList words;

    Fixture() {
        for (const char* name : {"7.dat", "8.dat", "6.dat", "9.dat"}) {
            QFile f(QDir(ZD_LISTS_DIR).filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                std::abort();
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty() && words.size() < Declarations::capacity)
                    words << QString::fromUtf8(line);
        }
        path = dir.filePath("4.dat");
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        out.write(words.join('\n').toUtf8() + '\n');
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The desktop's game state on the fixture's folder, as the program makes it.
struct State {
    ListFiles files{fixture().dir.path()};
    Declarations d{files, charsetDecoder("UTF-8"), RandomSource::wallClock};

    State() { d.listFile = U"4.dat"; }
};

void loadWordList(benchmark::State& state) {
    State s;
    Declarations& d = s.d;
    for (auto _ : state) {
        auto error = d.loadWordList();
        benchmark::DoNotOptimize(error);
    }
    if (d.wordCount != Declarations::capacity)
        state.SkipWithError("list did not load whole");
}

void loadFloor(benchmark::State& state) {
    for (auto _ : state) {
        QFile f(fixture().path);
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        const QByteArray bytes = f.readAll();
        std::vector<std::string> lines;
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            lines.emplace_back(bytes.constData() + start, std::size_t(end - start));
            start = end + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
}

void storeScan(benchmark::State& state) {
    State s;
    Declarations& d = s.d;
    (void)d.loadWordList();
    const std::u32string answer = U"zzzzzzz";
    for (auto _ : state)
        benchmark::DoNotOptimize(d.inList(answer));
}

void scanFloor(benchmark::State& state) {
    std::vector<std::u32string> words;
    for (const QString& w : fixture().words)
        words.push_back(w.toStdU32String());
    const std::u32string answer = U"zzzzzzz";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::find(words.begin(), words.end(), answer));
}

void scrambleWord(benchmark::State& state) {
    State s;
    Declarations& d = s.d;
    const std::u32string word = U"abcdefghij";
    for (auto _ : state)
        benchmark::DoNotOptimize(d.scrambleWord(word));
}

void dealWord(benchmark::State& state) {
    State s;
    Declarations& d = s.d;
    (void)d.loadWordList();
    for (auto _ : state) {
        d.dealWord();
        benchmark::DoNotOptimize(d.scrambledWord);
    }
}

BENCHMARK(loadWordList);
BENCHMARK(loadFloor);
BENCHMARK(storeScan);
BENCHMARK(scanFloor);
BENCHMARK(scrambleWord);
BENCHMARK(dealWord);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * 1.0; // in the run's time unit (ns)
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct {
        const char* path;
        const char* floor;
        double goal;
    } pairs[] = {{"loadWordList", "loadFloor", 3.0}, {"storeScan", "scanFloor", 1.5}};
    std::printf("\nratio to floor (goal)\n");
    for (const auto& p : pairs) {
        const auto a = reporter.perIteration.find(p.path);
        const auto b = reporter.perIteration.find(p.floor);
        if (a == reporter.perIteration.end() || b == reporter.perIteration.end())
            continue;
        const double ratio = a->second / b->second;
        std::printf("%-14s %5.2fx  (at most %.1fx: %s)\n", p.path, ratio, p.goal,
                    ratio <= p.goal ? "met" : "MISSED");
    }
    return 0;
}
