// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class Faults;
class QApplication;

// Where a window of the program's own (one with no parent) is shown, where
// the platform differs: each has a file of its own (placement_desktop.cpp,
// placement_web.cpp), which CMake chooses. A message is centred over its
// owner by Qt on every platform.
void placeWindows(QApplication& app, Faults& faults);
