// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows.
#include "system.h"

#include "faults.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <cstdlib>
#include <windows.h>

namespace sys {

// Qt's own choice, its Windows platform.
QByteArray preferredPlatforms() {
    return {};
}

// The system's ANSI code page, which is what Qt's "Locale" converter reads
// on Windows.
QByteArray listCharset() {
    return QByteArrayLiteral("Locale");
}

namespace {

// Another program asks a window to close by posting it WM_CLOSE (taskkill
// without /F, a task manager's End task): Qt's event dispatcher sees that
// message as it takes it from the queue. The player's own close box sends
// WM_CLOSE straight to the window, which the dispatcher never sees, and so
// goes the usual way, to the window's close handler. The end of the session
// needs nothing here: Qt's Windows platform turns it into the Quit event the
// application ends on, as at the end of a Linux session.
class PostedClose : public EndOrders, public QAbstractNativeEventFilter {
public:
    PostedClose(Faults& faults, std::function<void(int)> ended)
        : m_faults(faults)
        , m_ended(std::move(ended)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PostedClose() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_dispatcher_MSG" || static_cast<MSG*>(message)->message != WM_CLOSE)
            return false;
        guarded(m_faults, [this] { m_ended(0); });
        return true;
    }

private:
    Faults& m_faults;
    std::function<void(int)> m_ended;
};

} // namespace

std::unique_ptr<EndOrders> watchEndOrders(Faults& faults, QObject&,
                                          std::function<void(int)> ended) {
    return std::make_unique<PostedClose>(faults, std::move(ended));
}

// Windows ends no program by a signal: never reached.
void endBySignal(int signal) {
    std::_Exit(128 + signal);
}

} // namespace sys
