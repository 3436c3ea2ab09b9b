// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "fixedsize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
        case QEvent::Show:
            // Qt's own title bar under Wayland minimises the window without
            // telling the widget; its QWindow hears of it.
            if (!m_watching && m_window->windowHandle()) {
                m_watching = true;
                connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                        [this](Qt::WindowState state) {
                            if (state == Qt::WindowMinimized)
                                QTimer::singleShot(0, this, &StaysAtSize::unminimise);
                        });
            }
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
    // Minimised, the window would be gone with the clock running on; under
    // Wayland there is no asking the compositor for it back, only showing
    // it anew.
    void unminimise() {
        if (!m_window->isVisible())
            return;
        m_window->hide();
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->show();
    }

    QWidget* m_window;
    QSize m_size;
    bool m_undoLarge = false;
    bool m_watching = false;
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
