// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: Qt's wasm platform has no window manager and shows every
// window at the top left of the page itself, where the page's canvas (Qt's
// screen) may not be, and it shows a window of no dialog's type across the
// whole canvas until the window's fixed size undoes that (desktop/fixedsize),
// which puts it back there. Each of the program's windows is centred on the
// canvas instead, at its own size, once it is shown at that size.
#include "placement.h"

#include "faults.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

void centre(QWidget* window) {
    if (!window->isVisible() || !window->screen() ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect page = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QRect centred = frame;
    centred.moveCenter(page.center());
    // The title bar stays on the canvas, where it can be seen.
    centred.moveTop(std::max(centred.top(), page.top()));
    window->move(window->pos() + centred.topLeft() - frame.topLeft());
}

} // namespace

void placeWindows(QApplication& app, Faults& faults) {
    filterGuarded(faults, &app, [&faults](QObject* watched, QEvent* event) {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::WindowStateChange) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && !window->parentWidget())
            later(faults, window, [window] { centre(window); });
        return false;
    });
}
