// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_endOrders(sys::watchEndOrders(*this, *this, [this](int signal) {
        if (m_signal == 0)
            m_signal = signal;
        end(signal == 0 ? 0 : 128 + signal);
    })) {}

Application::~Application() = default;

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
