// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "fixedsize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;

class StaysAtSize : public QObject {
public:
    StaysAtSize(QWidget* window, QSize size, bool reshow)
        : QObject(window)
        , m_window(window)
        , m_size(size)
        , m_reshow(reshow) {
        setObjectName(QLatin1String(name));
        hold(size);
        m_window->installEventFilter(this);
        watchMinimise();
    }

    static constexpr char name[] = "staysAtSize";

    // The size may change later: the window's font asks for more room.
    void hold(QSize size) {
        m_size = size;
        if (wayland) {
            m_window->setMinimumSize(size);
            unpin();
            m_window->resize(size);
        } else {
            m_window->setFixedSize(size);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            m_undoLarge = bool(m_window->windowState() & large);
            break;
        case QEvent::Show:
            watchMinimise();
            break;
        case QEvent::LayoutRequest:
            // A message box fixes its size again whenever its layout changes.
            if (wayland)
                QTimer::singleShot(0, this, &StaysAtSize::unpin);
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
    void unpin() { m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

    // Qt's own title bar under Wayland minimises the window without telling
    // the widget; its QWindow, once there, hears of it.
    void watchMinimise() {
        if (!m_reshow || m_watching || !m_window->windowHandle())
            return;
        m_watching = true;
        connect(m_window->windowHandle(), &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) {
                    if (state == Qt::WindowMinimized)
                        QTimer::singleShot(0, this, &StaysAtSize::unminimise);
                });
    }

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

    const bool wayland = QGuiApplication::platformName() == u"wayland";
    QWidget* m_window;
    QSize m_size;
    bool m_reshow;
    bool m_undoLarge = false;
    bool m_watching = false;
};

// Takes each message box as it is shown: once it has sized itself to its
// text, that is the size it keeps. A modal box is never hidden and shown
// again, which would end it as if the player had closed it.
class MessageBoxes : public QObject {
public:
    using QObject::QObject;

    static constexpr char kept[] = "keptAtSize";

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box && box->isWindow() && !box->property(kept).toBool()) {
            box->setProperty(kept, true);
            QTimer::singleShot(0, box, [box] { new StaysAtSize(box, box->size(), false); });
        }
        return false;
    }
};

} // namespace

void keepFixedSize(QWidget* window, QSize size) {
    if (auto* kept = window->findChild<QObject*>(QLatin1String(StaysAtSize::name),
                                                 Qt::FindDirectChildrenOnly))
        static_cast<StaysAtSize*>(kept)->hold(size);
    else
        new StaysAtSize(window, size, true);
}

void keepMessageBoxesAtSize(QCoreApplication& app) {
    app.installEventFilter(new MessageBoxes(&app));
}
