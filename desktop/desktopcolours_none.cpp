// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A platform with no desktop portal: the palette of Qt's theme stands.
#include "desktopcolours.h"

void followDesktopColours(Faults&) {}
