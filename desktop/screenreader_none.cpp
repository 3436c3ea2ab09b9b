// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A platform whose screen readers Qt's own accessibility bridge serves.
#include "screenreader.h"

void bridgeScreenReader(Faults&) {}
