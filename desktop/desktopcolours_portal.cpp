// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The desktop's colour choices as its portal reports them on the session
// bus, where the platform has one.
#include "desktopcolours.h"

#include "faults.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPalette>

namespace {

constexpr char service[] = "org.freedesktop.portal.Desktop";
constexpr char path[] = "/org/freedesktop/portal/desktop";
constexpr char settings[] = "org.freedesktop.portal.Settings";

QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

class Follower : public QObject {
    Q_OBJECT
public:
    Follower(Faults& faults, QObject* parent)
        : QObject(parent)
        , m_faults(faults) {
        // The portal's answers are taken as they come: the window thread
        // never waits on the bus, and a portal that D-Bus has to start first
        // is heard from once it is up. Until then the theme's palette stands.
        ask("org.freedesktop.appearance", "color-scheme");
        ask("org.freedesktop.appearance", "contrast");
        ask("org.gnome.desktop.a11y.interface", "high-contrast");
        // D-Bus signals reach a slot named by its signature, which the guard
        // cannot wrap: the slot runs its body under the guard itself.
        // The connection looks the slot's argument types up by name, and
        // QDBusVariant has no name until it is registered.
        qRegisterMetaType<QDBusVariant>();
        QDBusConnection::sessionBus().connect( // guarded in settingChanged
            QLatin1String(service), QLatin1String(path), QLatin1String(settings),
            QStringLiteral("SettingChanged"), this,
            SLOT(settingChanged(QString, QString, QDBusVariant)));
    }

private Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
        guarded(m_faults, [&] { take(group, key, unwrapped(value.variant())); });
    }

private:
    void ask(const char* group, const char* key) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                           QLatin1String(settings), QStringLiteral("Read"));
        call << QLatin1String(group) << QLatin1String(key);
        auto* answer =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
        connectGuarded(m_faults, answer, &QDBusPendingCallWatcher::finished, this,
                       [this, answer, group, key] { answered(*answer, group, key); });
    }

    // `group` and `key` are the literals ask() was given.
    void answered(QDBusPendingCallWatcher& answer, const char* group, const char* key) {
        answer.deleteLater();
        const QDBusMessage reply = answer.reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            take(QLatin1String(group), QLatin1String(key),
                 unwrapped(reply.arguments().constFirst()));
    }

    void take(const QString& group, const QString& key, const QVariant& v) {
        if (group == u"org.freedesktop.appearance" && key == u"color-scheme")
            m_dark = v.toUInt() == 1;
        else if (group == u"org.gnome.desktop.a11y.interface" && key == u"high-contrast")
            m_gnomeHigh = v.toBool();
        else if (group == u"org.freedesktop.appearance" && key == u"contrast")
            m_portalHigh = v.toUInt() == 1;
        else
            return;
        apply();
    }

    void apply() { m_chosen.follow(m_dark, m_gnomeHigh || m_portalHigh); }

    Faults& m_faults;
    bool m_dark = false;
    bool m_gnomeHigh = false;
    bool m_portalHigh = false;
    colours::Chosen m_chosen;
};

} // namespace

void followDesktopColours(Faults& faults) {
    // With no session bus named, D-Bus would start one of its own for the
    // program (autolaunch), which outlives it.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        !QDBusConnection::sessionBus().isConnected())
        return;
    new Follower(faults, QCoreApplication::instance());
}

#include "desktopcolours_portal.moc"
