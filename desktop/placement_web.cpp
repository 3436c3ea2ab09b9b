// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: Qt's wasm platform has no window manager. It shows every
// window at the top left of the page itself, where the page's canvas (Qt's
// screen) may not be; its show() maximises a window of no dialog's type,
// which would be drawn across the whole canvas for a frame or two before
// the window's fixed size undid that (desktop/fixedsize); and it leaves a
// window it shows inactive, its keys going nowhere. Here each of the
// program's windows is shown as a window manager would: at its own size,
// centred on the canvas from its first frame, and active.
#include "placement.h"

#include "faults.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;

void centre(QWidget* window) {
    if (!window->isVisible() || !window->screen() || (window->windowState() & large))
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
        if (!window->isWindow() || window->parentWidget())
            return false;
        if (type == QEvent::Show) {
            // Shown, the window has its frame but has not been drawn yet.
            centre(window);
            window->activateWindow();
        } else if (!window->isVisible()) {
            // show() maximising a window before it shows it: undone at
            // once, so that it shows at its own size. (Qt tells of the new
            // state last, so setting another one here is safe.)
            if (window->windowState() & large)
                window->setWindowState(window->windowState() & ~large);
        } else {
            // Maximised while shown, and given back its own size
            // (desktop/fixedsize): centred at that size.
            later(faults, window, [window] { centre(window); });
        }
        return false;
    });
}
