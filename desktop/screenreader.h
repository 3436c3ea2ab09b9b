// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class Faults;

// Where Qt's platform has no bridge of its own from the windows'
// accessibility to the player's screen reader, one of ours: in the browser,
// what the screen reader would be told is said through the page's live
// region. On the desktops Qt's own bridge (AT-SPI, UI Automation) does it,
// and this does nothing. What the bridge runs reports its errors to
// `faults`.
void bridgeScreenReader(Faults& faults);
