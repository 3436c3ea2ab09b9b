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

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's threads (xcb's event reader, Wayland's) may log while the display
// opens, so what is held is only touched under the lock.
std::mutex heldLock;
QList<Held> held;
bool waylandPluginMissing = false;

// A note about a platform that could not be opened: of no interest once
// another one has opened.
bool aboutFailedPlatform(const Held& m) {
    return m.category == "qt.qpa.plugin" || m.text.startsWith(u"could not connect to display") ||
           m.text.startsWith(u"Failed to create wl_display");
}

QString variable(const char* name) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty()
               ? QStringLiteral("%1 is not set").arg(QLatin1String(name))
               : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

QString describe(const QString& platform) {
    if (platform == u"xcb")
        return QStringLiteral("X11 (%1)").arg(variable("DISPLAY"));
    if (platform.startsWith(u"wayland")) {
        QString what = QStringLiteral("Wayland (%1").arg(variable("WAYLAND_DISPLAY"));
        if (waylandPluginMissing)
            what += QStringLiteral("; Qt's Wayland plugin, package qt6-wayland, is not installed");
        return what + u')';
    }
    return platform;
}

[[noreturn]] void noDisplay() {
    const std::lock_guard lock(heldLock);
    QStringList tried;
    for (const QString& p : QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")).split(u';'))
        if (!p.isEmpty())
            tried += describe(p);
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
    if (type == QtFatalMsg)
        noDisplay();
    const QByteArray category(context.category ? context.category : "");
    const std::lock_guard lock(heldLock);
    if (text.startsWith(u"Could not find the Qt platform plugin \"wayland"))
        waylandPluginMissing = true;
    held.append({type, category, text});
}

} // namespace

OpeningDisplay::OpeningDisplay() {
    const QByteArray preferred = sys::preferredPlatforms();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !preferred.isEmpty())
        qputenv("QT_QPA_PLATFORM", preferred);
    m_usual = qInstallMessageHandler(whileOpening);
}

OpeningDisplay::~OpeningDisplay() {
    qInstallMessageHandler(m_usual);
    const std::lock_guard lock(heldLock);
    for (const Held& m : std::as_const(held)) {
        if (aboutFailedPlatform(m))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        m_usual(m.type, context, m.text);
    }
    held.clear();
}
