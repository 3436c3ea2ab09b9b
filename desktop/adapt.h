// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class Faults;
class QApplication;

namespace desktop {

// What the whole application takes from the player's desktop, set once
// before the first window is made: message boxes that keep the size they
// open with (keepMessageBoxesAtSize), the portal's dark style and high
// contrast (followDesktopColours), and a focus ring and text-box edges that
// show in every palette (useVisibleFocus), where the platform shows
// the windows (placeWindows), and a screen reader's bridge where Qt's
// platform has none (bridgeScreenReader). What its hooks run reports its
// errors to `faults`.
void adapt(QApplication& app, Faults& faults);

} // namespace desktop
