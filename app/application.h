// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "faults.h"
#include "system.h"

#include <QApplication>

// The program's QApplication, and the Faults of the run. An error escaping a
// handler (reported to it by the guard, see faults.h) or anything else thrown
// while it delivers an event ends the program with a message naming it,
// instead of unwinding through Qt's event loop; and it ends the program in
// order on the platform's orders to end (sys::watchEndOrders: SIGTERM,
// SIGINT and SIGHUP on Linux) and when the desktop session ends, whatever
// message or game is open.
class Application : public QApplication, public Faults {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    void report(const QString& what) override { fail(what); }
    bool ending() const override { return m_ending; }

    // Runs the event loop; returns the exit status of the run.
    int run();
    // The signal that ended the run, or 0. Once everything is torn down,
    // main() ends by it (sys::endBySignal).
    int endingSignal() const { return m_signal; }

protected:
    bool event(QEvent* event) override;

private:
    void end(int status);
    void fail(const QString& what);

    bool m_ending = false;
    bool m_failed = false;
    int m_status = 0;
    int m_signal = 0;
    std::unique_ptr<sys::EndOrders> m_endOrders; // last: it calls end()
};
