// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The desktop: the event loop returns to main(), which tears the program down.
#include "endrun.h"

#include <QCoreApplication>

void endRun() {
    QCoreApplication::exit(0);
}
