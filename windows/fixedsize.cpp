// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "fixedsize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;

class StaysAtSize : public QObject {
public:
    StaysAtSize(QWidget* window, QSize size)
        : QObject(window)
        , m_window(window)
        , m_size(size) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            m_undoLarge = bool(m_window->windowState() & large);
            break;
        case QEvent::Resize:
            if (!(m_window->windowState() & large) && m_window->size() != m_size)
                QTimer::singleShot(0, m_window, [w = m_window, s = m_size] { w->resize(s); });
            break;
        case QEvent::Paint:
            // The maximised frame is drawn and sent with this paint; only
            // then is the compositor asked to restore the window.
            if (m_undoLarge) {
                m_undoLarge = false;
                QTimer::singleShot(0, m_window, [w = m_window] {
                    if (w->windowState() & large)
                        w->setWindowState(w->windowState() & ~large);
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    QSize m_size;
    bool m_undoLarge = false;
};

} // namespace

void keepFixedSize(QWidget* window, QSize size) {
    if (QGuiApplication::platformName() == u"wayland") {
        window->setMinimumSize(size);
        window->resize(size);
    } else {
        window->setFixedSize(size);
    }
    window->installEventFilter(new StaysAtSize(window, size));
}
