// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux, under X11 and Wayland: the frame is the window manager's or the
// compositor's, which offers no resize where the size hints fix the size
// (X11), and keepFixedSize undoes a resize itself where it cannot tell
// (Wayland). The frame needs nothing of its own.
#include "fixedframe.h"

void fixFrame(QWidget*) {}
