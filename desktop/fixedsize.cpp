// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "fixedsize.h"

#include "faults.h"
#include "fixedframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;

// A child of the window it keeps, found there by its type.
class StaysAtSize : public GuardedFilter {
    Q_OBJECT
public:
    StaysAtSize(Faults& faults, QWidget* window, QSize size, bool reshow)
        : GuardedFilter(faults, window)
        , m_window(window)
        , m_size(size)
        , m_reshow(reshow) {
        hold(size);
        watch(m_window);
        watchMinimise();
    }

    static StaysAtSize* of(const QWidget* window) {
        return window->findChild<StaysAtSize*>(QString(), Qt::FindDirectChildrenOnly);
    }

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

protected:
    bool filter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // Qt 6.4 and 6.8 tell of the maximised or full-screen state
            // before they draw the window at its new size, Qt 6.11 only
            // after: the state is undone once that frame is out, since the
            // compositor may end a client whose next frame does not fit.
            if (m_window->windowState() & large) {
                if (m_window->size() != m_size && m_painted == m_window->size())
                    later(faults(), this, [this] { undoLarge(); });
                else
                    m_undoLarge = true;
            }
            break;
        case QEvent::Show:
            watchMinimise();
            break;
        case QEvent::LayoutRequest:
            // A message box fixes its size again whenever its layout changes.
            if (wayland)
                later(faults(), this, [this] { unpin(); });
            break;
        case QEvent::Resize:
            if (m_window->size() != m_size)
                later(faults(), this, [this] { restoreSize(); });
            break;
        case QEvent::Paint:
            m_painted = m_window->size();
            // The large frame is drawn and sent with this paint; only then
            // is the compositor asked to restore the window.
            if (m_undoLarge) {
                m_undoLarge = false;
                later(faults(), this, [this] { undoLarge(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void undoLarge() {
        if (m_window->windowState() & large)
            m_window->setWindowState(m_window->windowState() & ~large);
    }

    // Asked again when it runs: the resize may have come with a maximised
    // state told only after it (Qt 6.11), and a maximised or full-screen
    // window must keep the size the compositor gave it until it is restored.
    void restoreSize() {
        if (!(m_window->windowState() & large) && m_window->size() != m_size)
            m_window->resize(m_size);
    }

    void unpin() { m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

    // Qt's own title bar under Wayland minimises the window without telling
    // the widget; its QWindow, once there, hears of it.
    void watchMinimise() {
        if (!m_reshow || m_watching || !m_window->windowHandle())
            return;
        m_watching = true;
        connectGuarded(faults(), m_window->windowHandle(), &QWindow::windowStateChanged, this,
                       [this](Qt::WindowState state) {
                           if (state == Qt::WindowMinimized)
                               later(faults(), this, [this] { unminimise(); });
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
    QSize m_painted;
    bool m_undoLarge = false;
    bool m_watching = false;
};

// Takes each message box as it is shown: once it has sized itself to its
// text, that is the size it keeps. A modal box is never hidden and shown
// again, which would end it as if the player had closed it.
class MessageBoxes : public GuardedFilter {
public:
    using GuardedFilter::GuardedFilter;

protected:
    bool filter(QObject* watched, QEvent* event) override {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box && box->isWindow() && !StaysAtSize::of(box))
            later(faults(), box, [&faults = faults(), box] {
                // Shown twice before this ran, it is kept once.
                if (!StaysAtSize::of(box))
                    new StaysAtSize(faults, box, box->size(), false);
            });
        return false;
    }
};

} // namespace

void keepFixedSize(Faults& faults, QWidget* window, QSize size) {
    if (auto* kept = StaysAtSize::of(window)) {
        kept->hold(size);
        return;
    }
    fixFrame(window);
    new StaysAtSize(faults, window, size, true);
}

void keepMessageBoxesAtSize(Faults& faults, QCoreApplication& app) {
    (new MessageBoxes(faults, &app))->watch(&app);
}

#include "fixedsize.moc"
