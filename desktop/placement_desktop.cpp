// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The desktop: its window manager places the windows.
#include "placement.h"

void placeWindows(QApplication&, Faults&) {}
