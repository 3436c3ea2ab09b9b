// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class Faults;
class QCoreApplication;
class QWidget;

// Gives a top-level window its one size and keeps it there: a request to
// maximise it or make it full screen, from whatever source (a title-bar
// button the compositor or Qt draws, a keyboard shortcut, a script), is
// undone, and so is a resize, so the window returns to its normal state at
// its own size. A window minimised by the button Qt draws under Wayland
// shows itself again. Called again, it gives the window its new size.
//
// Under X11 the window manager is told the size is fixed and offers neither.
// On Windows the window gets a frame without sizing edges (fixFrame).
// Under Wayland the window only gets a minimum size. A compositor may send
// the maximised state to any window, and weston ends a client whose next
// frame does not fill the maximised size exactly; a window pinned at its
// size cannot do that, so it follows the compositor for one frame and then
// returns. What it does as the window changes reports its errors to
// `faults`.
void keepFixedSize(Faults& faults, QWidget* window, QSize size);

// Keeps every message box the application shows at the size it opens with,
// in the same way.
void keepMessageBoxesAtSize(Faults& faults, QCoreApplication& app);
