// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The real options and game windows and the game on a fixture lists folder,
// wired as the program wires them, with scripted feedback, for the widget
// tests.

#include "declarations.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "listfiles.h"
#include "qtfixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The options window on a lists folder whose 4.dat holds `list`, shown and
// active, with scripted feedback. Errors in handlers go to `given`, or else
// are recorded in `ownFaults`.
struct Session {
    ListFolder lists;
    Log log;
    FakeMessages messages{log};
    FakeSound sound{log};
    FakeFaults ownFaults;
    Faults& faults;
    ListFiles files{lists.path()};
    Declarations state{files, charsetDecoder("UTF-8"), steppingClock()};
    Form2 window{faults};
    form1 options{state.random(), [this](int l, int n, int t) { return play.start(l, n, t); },
                  messages, faults};
    Game play{state, window, options, messages, sound};

    explicit Session(const QByteArray& list = "stop\n", Faults* given = nullptr)
        : lists(list)
        , faults(given ? *given : ownFaults) {
        window.forwardTo(play);
        options.show();
        options.activateWindow();
        if (!QTest::qWaitForWindowActive(&options))
            qWarning("options window did not become active");
    }

    template <typename T> T* find(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* list(const char* name) { return find<QComboBox>(&options, name); }
    Form2* game() { return &window; }
    QLineEdit* box(const char* name) { return find<QLineEdit>(game(), name); }
    QTimer* clock() { return game()->findChild<QTimer*>("tmrTime"); }

    bool startWithEnter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return window.isVisible();
    }
};
