// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The floor the program is measured against: a bare Qt Widgets window with
// the options window's controls and nothing else, and a plain second window
// that its button switches to. It reports as probe_ours does.
#include "options.h"
#include "probe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool game = std::strcmp(argv[1], "game") == 0;

    QDialog window;
    window.setWindowTitle("floor");
    window.setFixedSize(312, 213);
    const QStringList entries[] = {options::categoryEntries(), options::numberEntries(),
                                   options::timeEntries()};
    const QRect places[] = {{16, 72, 137, 21}, {168, 64, 137, 21}, {16, 152, 137, 21}};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QString("label %1").arg(i), &window))
            ->move(places[i].topLeft() - QPoint(0, 56));
        auto* list = new QComboBox(&window);
        list->setGeometry(places[i]);
        list->addItems(entries[i]);
    }
    auto* button = new QPushButton("Start Game", &window);
    button->setGeometry(168, 136, 57, 57);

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
            QCoreApplication::exit(0);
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
