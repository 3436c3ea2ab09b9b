// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the orders to close that Windows hands a program, through the real
// event loop and the Windows platform's own windows: a WM_CLOSE that another
// program posts to a window (taskkill without /F, a task manager's End task)
// ends a game in progress in order, with status 0, although the game window
// refuses to close; a WM_CLOSE sent straight to a window, as Windows sends
// the player's own close box and Alt+F4, goes the window's own way: the game
// window refuses it and the game goes on, and the options window's ends the
// program through its unload; and the end of the session ends a game in
// order too. Each runs in a process of its own: `test_ending_windows
// posted`, `sessionEnds`, `sentToGame` or `sentToOptions`.
#include "ending.h"
#include "program.h"
#include "session.h"

#include <QTest>

#include <windows.h>

class TestEndingWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void posted();
    void sessionEnds();
    void sentToGame();
    void sentToOptions();
};

namespace {

HWND windowOf(QWidget* widget) {
    return reinterpret_cast<HWND>(widget->winId());
}

} // namespace

void TestEndingWindows::posted() {
    Session s("stop\n", application());
    QVERIFY(s.startWithEnter());
    QTimer::singleShot(0, [&] { PostMessageW(windowOf(s.game()), WM_CLOSE, 0, 0); });
    QCOMPARE(runFor(5), 0);
    QVERIFY(application()->ending());
    QVERIFY(!s.game()->isVisible());
    QVERIFY(!s.options.isVisible());
}

// Windows asks each top-level window whether the session may end, then
// tells it that it does; Qt's session manager makes that the Quit event.
void TestEndingWindows::sessionEnds() {
    Session s("stop\n", application());
    QVERIFY(s.startWithEnter());
    LRESULT mayEnd = 0;
    QTimer::singleShot(0, [&] {
        const HWND game = windowOf(s.game());
        mayEnd = SendMessageW(game, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(game, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    });
    QCOMPARE(runFor(5), 0);
    QCOMPARE(mayEnd, LRESULT(TRUE));
    QVERIFY(application()->ending());
    QVERIFY(!s.game()->isVisible());
    QVERIFY(!s.options.isVisible());
}

void TestEndingWindows::sentToGame() {
    Session s("stop\n", application());
    QVERIFY(s.startWithEnter());
    QTimer::singleShot(0, [&] { SendMessageW(windowOf(s.game()), WM_CLOSE, 0, 0); });
    QCOMPARE(runFor(2), -1);
    QVERIFY(!application()->ending());
    QVERIFY(s.game()->isVisible());
    QVERIFY(s.clock()->isActive());
}

void TestEndingWindows::sentToOptions() {
    Session s("stop\n", application());
    QTimer::singleShot(0, [&] { SendMessageW(windowOf(&s.options), WM_CLOSE, 0, 0); });
    QCOMPARE(runFor(5), 0);
    QVERIFY(!application()->ending());
}

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    setUpApplication(app, app);
    TestEndingWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ending_windows.moc"
