// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The web floor the page is measured against: a bare Qt Widgets program,
// built with the same web SDK into the same page, that links Qt Widgets and
// nothing of ours, with the options window's controls (three labels, three
// drop-down lists of the same entries, a button), as probe_floor has them
// for the desktop.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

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
    auto* window = new QDialog;
    window->setWindowTitle("floor");
    window->setFixedSize(468, 320);
    const QStringList lists[] = {entries(4, 7, 1, "letters"), entries(5, 10, 5, "words"),
                                 entries(30, 10, 30, "Seconds")};
    const QRect places[] = {{24, 108, 206, 32}, {252, 96, 206, 32}, {24, 228, 206, 32}};
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QString("label %1").arg(i), window))
            ->move(places[i].topLeft() - QPoint(0, 84));
        auto* list = new QComboBox(window);
        list->setGeometry(places[i]);
        list->addItems(lists[i]);
    }
    (new QPushButton("Start Game", window))->setGeometry(252, 204, 86, 86);
    window->show();
    return app.exec();
}
