// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

#include <exception>

// The program's QApplication. It stands where every event is delivered, so
// that an error escaping a handler ends the program with a message naming it
// instead of unwinding through Qt's event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop; returns the exit status of the run.
    int run();
    // Whether the program is ending: from then on the rest of a handler that
    // was cut short runs to its end with no message and no sound.
    static bool ending();

private:
    void end(int status);
    void fail(const QString& what);

    bool m_ending = false;
    bool m_failed = false;
    int m_status = 0;
};
