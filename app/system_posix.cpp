// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Linux and the other POSIX systems.
#include "system.h"

#include "faults.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

namespace sys {

// X11 first: there both window managers of the Wayland desktops (mutter's
// and KWin's, through XWayland) draw the windows as they are meant to be,
// with no close box on the game window and no minimise or maximise button
// on either. A Wayland compositor cannot be told to leave those out.
QByteArray preferredPlatforms() {
    return QByteArrayLiteral("xcb;wayland");
}

bool aboutFailedPlatform(const QString& note) {
    return note.startsWith(u"could not connect to display") ||
           note.startsWith(u"Failed to create wl_display");
}

namespace {

QString variable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty()
               ? QStringLiteral("%1 is not set").arg(QLatin1String(name))
               : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

} // namespace

QString describePlatform(const QString& platform, const QStringList& notes) {
    if (platform == u"xcb")
        return QStringLiteral("X11 (%1)").arg(variable("DISPLAY"));
    if (platform.startsWith(u"wayland")) {
        QString what = QStringLiteral("Wayland (%1").arg(variable("WAYLAND_DISPLAY"));
        const auto pluginMissing = [](const QString& note) {
            return note.startsWith(u"Could not find the Qt platform plugin \"wayland");
        };
        if (std::any_of(notes.begin(), notes.end(), pluginMissing))
            what += QStringLiteral("; Qt's Wayland plugin, package qt6-wayland, is not installed");
        return what + u')';
    }
    return platform;
}

// The locale's. A program started with no locale (the C locale) gets ASCII,
// which every list of the game would break: UTF-8 reads them as the game
// ships them.
QByteArray listCharset() {
    QByteArray name = nl_langinfo(CODESET);
    if (name.isEmpty() || name == "ANSI_X3.4-1968" || name == "ASCII")
        return QByteArrayLiteral("UTF-8");
    return name;
}

namespace {

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe that carries signals into the event loop. A signal handler may do
// next to nothing, and no Qt call at all: it writes the signal's number, and
// the event loop reads it as soon as it runs.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

class Signals : public EndOrders {
public:
    Signals(Faults& faults, QObject& context, std::function<void(int)> ended)
        : m_notifier(signalPipe[0], QSocketNotifier::Read)
        , m_ended(std::move(ended)) {
        connectGuarded(faults, &m_notifier, &QSocketNotifier::activated, &context,
                       [this] { arrived(); });
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : endingSignals) {
            // A signal ignored by whoever started the program (nohup, a
            // script's background job) stays ignored.
            struct sigaction old = {};
            if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
                sigaction(signal, &action, nullptr);
        }
    }

    ~Signals() override {
        for (const int signal : endingSignals) {
            struct sigaction current = {};
            if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == onSignal)
                std::signal(signal, SIG_DFL);
        }
        m_notifier.setEnabled(false);
        close(signalPipe[0]);
        close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }

private:
    void arrived() {
        QFile pipe;
        char byte = 0;
        if (!pipe.open(signalPipe[0], QIODevice::ReadOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle) ||
            pipe.read(&byte, 1) != 1)
            return;
        m_ended(static_cast<unsigned char>(byte));
    }

    QSocketNotifier m_notifier;
    std::function<void(int)> m_ended;
};

} // namespace

std::unique_ptr<EndOrders> watchEndOrders(Faults& faults, QObject& context,
                                          std::function<void(int)> ended) {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr; // the signals keep their default action
    return std::make_unique<Signals>(faults, context, std::move(ended));
}

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Not reached unless the signal is blocked.
    std::_Exit(128 + signal);
}

} // namespace sys
