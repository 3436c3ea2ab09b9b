// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Shared by the two start-up probes: the moment a window is first exposed,
// and the peak resident memory then.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>

inline long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

inline long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Calls `then` once, on the first expose of a window for which `match` holds.
class FirstExpose : public QObject {
public:
    std::function<bool(QWindow*)> match;
    std::function<void()> then;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Expose && then) {
            auto* window = qobject_cast<QWindow*>(object);
            if (window && window->isExposed() && match(window)) {
                auto next = std::exchange(then, nullptr);
                next();
            }
        }
        return false;
    }
};

inline void report(const char* what, long long value) {
    std::printf("%s %lld %ld\n", what, value, peakRssKb());
    std::fflush(stdout);
}

// In start-up runs the probe stays up long enough for perf to read its
// resident memory 800 ms after its first paint, then ends.
inline void lingerThenQuit() {
    QTimer::singleShot(1500, [] { QCoreApplication::exit(0); });
}
