// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Ends the run with status 0 once the current event is handled.
void endRun();
