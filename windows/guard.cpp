// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "guard.h"

#include <QCoreApplication>

// Wraps an error's text in an event whose type number is registered once, on first use, and sends
// it synchronously, so it can live on the stack.
FailureEvent::FailureEvent(QString what)
    : QEvent(kind())
    , m_what(std::move(what)) {}

QEvent::Type FailureEvent::kind() {
    static const auto type = static_cast<Type>(registerEventType());
    return type;
}

void reportFailure(const QString& what) {
    FailureEvent event(what);
    if (!QCoreApplication::sendEvent(QCoreApplication::instance(), &event))
        qFatal("%s", qPrintable(what));
}
