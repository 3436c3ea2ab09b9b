// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv) {}

int Application::run() {
    const int status = exec();
    return m_ending ? m_status : status;
}

bool Application::ending() {
    const auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    return app && app->m_ending;
}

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
