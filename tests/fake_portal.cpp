// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A desktop portal that reports only a colour scheme and GNOME's
// high-contrast switch, on the session bus, for the tests of following the
// desktop's colours. Writes READY_FILE once it has its name. Its Change
// method (not the portal's) sets a new colour scheme and says so, as the
// portal does when the player picks another.
// Usage: fake_portal COLOR_SCHEME(0|1|2) HIGH_CONTRAST(0|1) READY_FILE
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusVariant>
#include <QFile>

class Settings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    Settings(uint scheme, bool high)
        : m_scheme(scheme)
        , m_high(high) {}

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group == u"org.freedesktop.appearance" && key == u"color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
        if (group == u"org.gnome.desktop.a11y.interface" && key == u"high-contrast")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(m_high)));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(0u)));
    }

    void Change(uint scheme) {
        m_scheme = scheme;
        Q_EMIT SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                              QStringLiteral("color-scheme"), QDBusVariant(scheme));
    }

Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    uint m_scheme;
    bool m_high;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        qFatal("usage: fake_portal COLOR_SCHEME HIGH_CONTRAST READY_FILE");
    Settings settings(QByteArray(argv[1]).toUInt(), QByteArray(argv[2]) == "1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        qFatal("fake_portal: %s", qPrintable(bus.lastError().message()));
    QFile ready(QString::fromLocal8Bit(argv[3]));
    if (!ready.open(QIODevice::WriteOnly))
        qFatal("fake_portal: cannot write %s", argv[3]);
    ready.close();
    return app.exec();
}

#include "fake_portal.moc"
