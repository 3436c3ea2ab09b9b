// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's own Application around a test of how a run ends, for
// test_ending and test_ending_windows.

#include "application.h"

#include <QCoreApplication>
#include <QTimer>

inline Application* application() {
    return static_cast<Application*>(QCoreApplication::instance());
}

// Runs the event loop until the program ends, or for at most `seconds`, and
// returns its exit status (-1 when it did not end).
inline int runFor(int seconds) {
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(-1); });
    return application()->run();
}
