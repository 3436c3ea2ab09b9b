// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the rule that no error leaves a handler the program gives Qt: each
// kind of handler, made to throw, reports the error once to the run's Faults
// and returns to Qt in order; and no handler is given to Qt but through the
// guarded ways, so that one written without the guard fails here.
#include "faults.h"
#include "session.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

class TestGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachKindReportsOnce_data();
    void eachKindReportsOnce();
    void noHandlerWithoutGuard();
};

namespace {

[[noreturn]] void fail() {
    throw std::overflow_error("counter out of range");
}

// Makes one kind of handler throw, in the session `s`, and lets Qt run it.
using Throw = std::function<void(Session& s)>;

} // namespace

Q_DECLARE_METATYPE(Throw)

void TestGuard::eachKindReportsOnce_data() {
    QTest::addColumn<Throw>("make");
    QTest::newRow("connection") << Throw([](Session& s) {
        QPushButton button;
        connectGuarded(s.faults, &button, &QPushButton::clicked, &button, [] { fail(); });
        button.click();
    });
    QTest::newRow("connection with arguments") << Throw([](Session& s) {
        QLineEdit box;
        connectGuarded(s.faults, &box, &QLineEdit::textChanged, &box, [](const QString& text) {
            if (text == u"x")
                fail();
        });
        box.setText("x");
    });
    QTest::newRow("deferred call") << Throw([](Session& s) {
        later(s.faults, &s.options, [] { fail(); });
        QTest::qWait(50);
    });
    QTest::newRow("event filter") << Throw([](Session& s) {
        filterGuarded(s.faults, &s.options, [](QObject*, QEvent* event) {
            if (event->type() == QEvent::User)
                fail();
            return false;
        });
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&s.options, &event);
    });
    QTest::newRow("game window's button") << Throw([](Session& s) {
        s.sound.failOn = U"wrong.wav";
        if (!s.startWithEnter())
            qFatal("no game");
        s.box("txtAnswer")->setText("x");
        s.game()->findChild<QPushButton*>("cmdAnswer")->click();
    });
    QTest::newRow("game window's clock") << Throw([](Session& s) {
        s.sound.failOn = U"timeup.wav";
        if (!s.startWithEnter())
            qFatal("no game");
        s.state.timeLeft = 1;
        QTest::qWait(1500);
    });
}

void TestGuard::eachKindReportsOnce() {
    QFETCH(Throw, make);
    Session s;
    // An error that escaped the guard would end this test function here.
    make(s);
    QCOMPARE(s.ownFaults.reports, QStringList({"counter out of range"}));
}

namespace {

// The folders of the program's own code, as the tree has them: every folder
// below the top holding C++ files, but for the test rig, the benchmarks and
// the fuzzer, which are not the program, faults/, where the guard is made of
// Qt's own calls, and build folders.
QStringList productFiles() {
    const QDir top(QStringLiteral(ZD_SOURCE_DIR));
    const QStringList notProduct{"tests", "bench", "fuzz", "faults"};
    QStringList files;
    for (const QString& room : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (notProduct.contains(room) || top.exists(room + QStringLiteral("/CMakeCache.txt")))
            continue;
        QDirIterator found(top.filePath(room), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext())
            files << found.next();
    }
    return files;
}

} // namespace

// Every connection, deferred call and event filter of the program goes
// through faults.h, where the guard is. The sources are read as text: a call
// of Qt's own is the odd thing to write, and named here with its place.
void TestGuard::noHandlerWithoutGuard() {
    const QRegularExpression unguarded(
        QStringLiteral(R"((\bQObject::connect|[^:\w]connect|singleShot|installEventFilter)\s*\()"));
    const QStringList files = productFiles();
    QVERIFY2(files.contains(QStringLiteral(ZD_SOURCE_DIR "/app/main.cpp")),
             "the program's own code is not where the scan looks");
    QStringList found;
    for (const QString& name : files) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            // A connection whose slot runs its own body under the guard
            // says so on its line.
            if (unguarded.match(text).hasMatch() && !text.trimmed().startsWith(u"//") &&
                !text.contains(u"// guarded in "))
                found << QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(text.trimmed());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestGuard)
#include "test_guard.moc"
