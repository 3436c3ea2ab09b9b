// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Ends the run with status 0, the way the platform's program ends: each
// platform has a file of its own (endrun_desktop.cpp, endrun_web.cpp), which
// CMake chooses.
void endRun();
