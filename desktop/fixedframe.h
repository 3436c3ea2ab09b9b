// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Gives a top-level window of one size the frame of one: on Windows a
// frame without sizing edges, whose title bar keeps the buttons the window
// asks for; elsewhere the window manager reads the fixed size from the
// window's size hints, and the frame stays as it is. Called by
// keepFixedSize the first time it keeps a window, before the window is
// first shown.
void fixFrame(QWidget* window);
