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

// Qt's Windows platform says nothing of its own beyond its plugin's notes.
bool aboutFailedPlatform(const QString&) {
    return false;
}

QString describePlatform(const QString& platform, const QStringList&) {
    return platform;
}

// The system's ANSI code page, which is what Qt's "Locale" converter reads
// on Windows.
QByteArray listCharset() {
    return QByteArrayLiteral("Locale");
}

namespace {

// Another program asks a window to close by posting it WM_CLOSE (taskkill
// without /F, a task manager's End task); the player's own close box and
// Alt+F4 send WM_CLOSE straight to the window, which goes the usual way, to
// the window's close handler. Only a posted message passes through the
// thread's queue, where a WH_GETMESSAGE hook sees it as it is taken: the hook
// turns it into a message of the program's own, which the native event
// filter then acts on in Qt's event loop, outside the queue's call. The end
// of the session needs nothing here: Qt's Windows platform turns it into the
// Quit event the application ends on, as at the end of a Linux session.
const UINT closedFromOutside = RegisterWindowMessageW(L"zembra-dazod-closed-from-outside");

LRESULT CALLBACK takenFromQueue(int code, WPARAM removed, LPARAM message) {
    auto* msg = reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_CLOSE)
        msg->message = closedFromOutside;
    return CallNextHookEx(nullptr, code, removed, message);
}

class PostedClose : public EndOrders, public QAbstractNativeEventFilter {
public:
    PostedClose(Faults& faults, std::function<void(int)> ended)
        : m_faults(faults)
        , m_ended(std::move(ended))
        , m_hook(SetWindowsHookExW(WH_GETMESSAGE, takenFromQueue, nullptr, GetCurrentThreadId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PostedClose() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG" ||
            static_cast<MSG*>(message)->message != closedFromOutside)
            return false;
        guarded(m_faults, [this] { m_ended(0); });
        return true;
    }

private:
    Faults& m_faults;
    std::function<void(int)> m_ended;
    HHOOK m_hook;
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
