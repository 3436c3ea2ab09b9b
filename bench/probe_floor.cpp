// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The floor the program is measured against: a bare Qt Widgets program that
// links Qt Widgets and nothing of ours, with the options window's controls
// (three labels, three drop-down lists of the same entries, a button) and a
// plain second window that its button switches to. It reports as probe_ours
// does.
#include "probe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

QStringList entries(int first, int rows, int step, const char* unit) {
    QStringList list;
    for (int i = 0; i < rows; ++i)
        list << QString("%1 %2").arg(first + step * i).arg(unit);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const bool game = std::strcmp(argv[1], "game") == 0;

    QDialog window;
    window.setWindowTitle("floor");
    window.setFixedSize(312, 213);
    const QStringList lists[] = {entries(4, 7, 1, "letters"), entries(5, 10, 5, "words"),
                                 entries(30, 10, 30, "Seconds")};
    const QRect places[] = {{16, 72, 137, 21}, {168, 64, 137, 21}, {16, 152, 137, 21}};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QString("label %1").arg(i), &window))
            ->move(places[i].topLeft() - QPoint(0, 56));
        auto* list = new QComboBox(&window);
        list->setGeometry(places[i]);
        list->addItems(lists[i]);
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
