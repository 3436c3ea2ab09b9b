// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "platform.h"

#include "system.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Queues what Qt logs while the display opens. The constructor sets the platform list and installs
// whileOpening, which fills the queue; the destructor restores the former handler and replays
// through it what is still of interest. A fatal message instead ends the process with one line
// built from the queue.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's threads (xcb's event reader, Wayland's) may log while the display
// opens, so what is held is only touched under the lock.
std::mutex heldLock;
QList<Held> held;

[[noreturn]] void noDisplay() {
    const std::lock_guard lock(heldLock);
    QStringList notes;
    for (const Held& m : std::as_const(held))
        notes += m.text;
    QStringList tried;
    // With "xcb;wayland" this describes two platforms, joined below by " and ".
    for (const QString& p : QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")).split(u';'))
        if (!p.isEmpty())
            tried += sys::describePlatform(p, notes);
    const QByteArray line =
        QStringLiteral("zembra-dazod: no display to show the game on; tried %1\n")
            .arg(tried.join(QStringLiteral(" and ")))
            .toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Qt is half started: leave without running its destructors.
    std::_Exit(1);
}

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Must come before the lock below: noDisplay() takes heldLock itself, and a std::mutex cannot
    // be locked twice by one thread.
    if (type == QtFatalMsg)
        noDisplay();
    const QByteArray category(context.category ? context.category : "");
    const std::lock_guard lock(heldLock);
    held.append({type, category, text});
}

} // namespace

OpeningDisplay::OpeningDisplay() {
    const QByteArray preferred = sys::preferredPlatforms();
    // A variable set to nothing counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !preferred.isEmpty())
        qputenv("QT_QPA_PLATFORM", preferred);
    m_usual = qInstallMessageHandler(whileOpening);
}

OpeningDisplay::~OpeningDisplay() {
    // Restored before the replay, so that a message logged meanwhile does not enter whileOpening
    // and wait on the lock held here.
    qInstallMessageHandler(m_usual);
    const std::lock_guard lock(heldLock);
    for (const Held& m : std::as_const(held)) {
        if (m.category == "qt.qpa.plugin" || sys::aboutFailedPlatform(m.text))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        m_usual(m.type, context, m.text);
    }
    held.clear();
}
