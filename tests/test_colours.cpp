// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the colours the game makes of a desktop's choice where Qt's theme
// does not: the dark palette and the high-contrast one keep their texts and
// selection readable, and the program follows the portal's colour scheme as
// the player changes it, back to the theme's own palette too. Run under
// desktop_env.sh portal-dark, with the fake portal on the session bus.
#include "contrast.h"
#include "desktopcolours.h"
#include "qtfixtures.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

double readable(const QPalette& p, QPalette::ColorRole text, QPalette::ColorRole back) {
    return contrast::ratio(p.color(text), p.color(back));
}

bool dark(const QPalette& p) {
    return contrast::ratio(p.color(QPalette::Window), Qt::black) < 3;
}

void changeScheme(uint scheme) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Change"));
    call << scheme;
    QDBusConnection::sessionBus().call(call);
}

} // namespace

class TestColours : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void darkAndHighContrastReadable();
    void followsThePortal();
};

void TestColours::darkAndHighContrastReadable() {
    const QPalette light =
        std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
    const QPalette d = colours::darkened(light);
    QVERIFY(dark(d));
    QVERIFY(readable(d, QPalette::WindowText, QPalette::Window) >= 7);
    QVERIFY(readable(d, QPalette::Text, QPalette::Base) >= 7);
    QVERIFY(readable(d, QPalette::ButtonText, QPalette::Button) >= 7);
    QCOMPARE(d.color(QPalette::Highlight), light.color(QPalette::Highlight));
    for (const QPalette& from : {light, d}) {
        const QPalette h = colours::highContrast(from);
        QCOMPARE(dark(h), dark(from));
        QVERIFY(readable(h, QPalette::WindowText, QPalette::Window) >= 20);
        QVERIFY(readable(h, QPalette::Text, QPalette::Base) >= 20);
        QVERIFY(readable(h, QPalette::Highlight, QPalette::Base) >= 4.5);
        QVERIFY(readable(h, QPalette::HighlightedText, QPalette::Highlight) >= 4.5);
    }
}

// The portal said dark at start; the player picks light, then dark again.
void TestColours::followsThePortal() {
    QVERIFY2(qEnvironmentVariableIsSet("ZD_EXPECT_DARK"), "needs desktop_env.sh portal-dark");
    const QPalette theirs = QApplication::palette();
    FakeFaults faults;
    followDesktopColours(faults);
    QTRY_VERIFY(dark(QApplication::palette()));
    changeScheme(2);
    QTRY_VERIFY(!dark(QApplication::palette()));
    QCOMPARE(QApplication::palette().color(QPalette::Window), theirs.color(QPalette::Window));
    changeScheme(1);
    QTRY_VERIFY(dark(QApplication::palette()));
    QVERIFY(faults.reports.isEmpty());
}

QTEST_MAIN(TestColours)
#include "test_colours.moc"
