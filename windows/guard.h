// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QString>

#include <exception>

// An error that escaped one of the windows' handlers: the event the handler
// sends the application object in the exception's place.
class FailureEvent : public QEvent {
public:
    explicit FailureEvent(QString what);
    static Type kind();
    const QString& what() const { return m_what; }

private:
    QString m_what;
};

// Sends a FailureEvent for `what` to the application object, which shows it
// and ends the run. With no application that takes it, the program aborts.
void reportFailure(const QString& what);

// Runs one of the windows' handlers. Qt calls a handler from its own frames,
// which are not built to be unwound: an exception thrown through them leaks
// what they hold (the sanitizers show it) and is undefined by Qt's rules. So
// no exception leaves a handler; an error thrown inside one is reported here
// and the handler returns a default value while the program ends.
template <typename F> auto guarded(F&& handler) noexcept -> decltype(handler()) {
    try {
        return handler();
    } catch (const std::exception& error) {
        reportFailure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportFailure(QStringLiteral("unknown error"));
    }
    return decltype(handler())();
}
