// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe that carries signals into the event loop. A
// signal handler may do next to nothing, and no Qt call at all: it writes the
// signal's number, and the event loop reads it as soon as it runs.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv) {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action
    m_signals = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connectGuarded(*this, m_signals, &QSocketNotifier::activated, this,
                   [this] { signalArrived(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endingSignals) {
        // A signal ignored by whoever started the program (nohup, a script's
        // background job) stays ignored.
        struct sigaction old = {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

Application::~Application() {
    if (!m_signals)
        return;
    for (const int signal : endingSignals) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == onSignal)
            std::signal(signal, SIG_DFL);
    }
    delete m_signals;
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

int Application::run() {
    const int status = exec();
    return m_ending ? m_status : status;
}

// Our handlers report their own errors (faults.h) before Qt's frames are
// unwound; this is the net for anything else thrown while an event is
// delivered.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        fail(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        fail(QStringLiteral("unknown error"));
    }
    return false;
}

bool Application::event(QEvent* event) {
    // The session manager's order to end the run comes as a Quit event. Qt
    // would first close every window and keep running if one refused, and the
    // game window refuses the player's close box: the session's end must not
    // be refused, so the game simply ends.
    if (event->type() == QEvent::Quit) {
        end(0);
        return true;
    }
    return QApplication::event(event);
}

void Application::end(int status) {
    if (m_ending)
        return;
    m_ending = true;
    m_status = status;
    // Gone at once, though the handler that was running (under a message
    // that is now closed) may still have to return.
    for (QWidget* window : topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

void Application::fail(const QString& what) {
    const QString name = applicationName();
    std::fputs(qPrintable(name + QStringLiteral(": ") + what + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    // An error while the first is being shown only ends the program.
    if (!m_failed && !m_ending) {
        m_failed = true;
        QMessageBox box(QMessageBox::NoIcon, name, what, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    end(EXIT_FAILURE);
}

void Application::signalArrived() {
    QFile pipe;
    char byte = 0;
    if (!pipe.open(signalPipe[0], QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle) ||
        pipe.read(&byte, 1) != 1)
        return;
    const int signal = static_cast<unsigned char>(byte);
    if (m_signal == 0)
        m_signal = signal;
    end(128 + signal);
}

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Not reached unless the signal is blocked.
    std::_Exit(128 + signal);
}
