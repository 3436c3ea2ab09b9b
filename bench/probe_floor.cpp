// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The floor the program is measured against: a bare Qt Widgets program that
// links Qt Widgets and nothing of ours, with the options window's controls
// (three labels, three drop-down lists of the same entries, a button) and a
// plain second window that its button switches to. It reports as probe_ours
// does.
#include "floorwindow.h"
#include "probe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool game = std::strcmp(argv[1], "game") == 0;

    QDialog window;
    QPushButton* button = makeFloorWindow(window);

    QWidget second;
    second.setFixedSize(312, 213);
    auto* word = new QLineEdit(&second);
    QObject::connect(button, &QPushButton::clicked, [&] {
        window.hide();
        second.show();
        word->setText("word");
    });

    FirstExpose watch;
    app.installEventFilter(&watch);
    long long pressed = 0;
    watch.match = [&](QWindow* w) { return w == window.windowHandle(); };
    watch.then = [&] {
        report("exposed", monotonicNs());
        if (!game) {
            lingerThenQuit();
            return;
        }
        watch.match = [&](QWindow* w) { return w == second.windowHandle(); };
        watch.then = [&] {
            report("game", monotonicNs() - pressed);
            QCoreApplication::exit(0);
        };
        QTimer::singleShot(0, [&] {
            pressed = monotonicNs();
            button->click();
        });
    };
    window.show();
    return app.exec();
}
