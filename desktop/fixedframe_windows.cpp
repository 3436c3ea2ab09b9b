// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows: a window's frame is a sizing one (WS_THICKFRAME) unless it is
// asked for a dialog's fixed frame; a fixed size alone leaves the sizing
// edges, with their resize arrows, in place.
#include "fixedframe.h"

#include <QWidget>

void fixFrame(QWidget* window) {
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint)
        return;
    // A new flag makes the window anew, hidden; a window already shown is
    // shown again.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    if (shown)
        window->show();
}
