// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The real options and game windows on a fixture lists folder, with scripted
// feedback, for the widget tests.

#include "declarations.h"
#include "fakes.h"
#include "form1.h"
#include "form2.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The options window on a lists folder whose 4.dat holds `list`, shown and
// active, with scripted feedback.
struct Session {
    QTemporaryDir dir;
    QStringList log;
    FakeMessages messages{log};
    FakeSound sound{log};
    Declarations state{dir.path()};
    form1 options{state, messages, sound};

    explicit Session(const QByteArray& list = "stop\n") {
        if (!list.isNull())
            writeList(list);
        options.show();
        options.activateWindow();
        if (!QTest::qWaitForWindowActive(&options))
            qWarning("options window did not become active");
    }

    void writeList(const QByteArray& list) {
        QFile f(dir.filePath("4.dat"));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture list");
        f.write(list);
    }

    template <typename T> T* find(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* list(const char* name) { return find<QComboBox>(&options, name); }
    Form2* game() { return options.gameWindow(); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(game(), name); }
    QTimer* clock() { return game()->findChild<QTimer*>("tmrTime"); }

    bool startWithEnter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return game() && game()->isVisible();
    }
};
