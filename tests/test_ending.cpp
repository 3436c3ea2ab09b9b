// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the ways a run ends from outside the game's rules, through the real
// event loop of the program's own Application: an error thrown inside a
// handler (here by a sound fake that throws) ends the program with a message
// naming it, the same line on stderr and exit status 1; and the session
// manager's order to quit (a Quit event, as Qt's X11 session management sends
// when the desktop session ends) ends a game in progress although the game
// window refuses to close. Each runs in a process of its own: `test_ending
// error` or `test_ending logout`.
#include "ending.h"
#include "program.h"
#include "session.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

class TestEnding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void error();
    void logout();
};

namespace {

// What is written to stderr while it runs.
template <typename F> QByteArray stderrOf(F run) {
    QTemporaryFile file;
    if (!file.open())
        qFatal("cannot make a file for stderr");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

void TestEnding::error() {
    Session s("stop\n", application());
    s.sound.failOn = U"wrong.wav";
    QVERIFY(s.startWithEnter());
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        // The box is shown from inside the handler that threw; a timer set
        // before the key runs inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClicks(s.box("txtScrambled"), "x");
        QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
    });
    int status = 0;
    const QByteArray err = stderrOf([&] { status = runFor(5); });
    QCOMPARE(status, 1);
    QCOMPARE(title, QString("Zembra Dazod"));
    QCOMPARE(text, QString("counter out of range"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(err, QByteArray("Zembra Dazod: counter out of range\n"));
    QVERIFY(!s.game()->isVisible());
    QVERIFY(!s.options.isVisible());
}

void TestEnding::logout() {
    Session s("stop\n", application());
    QVERIFY(s.startWithEnter());
    QTimer::singleShot(0, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QCOMPARE(runFor(5), 0);
    QVERIFY(!s.game()->isVisible());
    QVERIFY(!s.options.isVisible());
}

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    setUpApplication(app, app);
    TestEnding test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ending.moc"
