// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The floors' window, for the desktop's floor (probe_floor.cpp) and the
// web's (web_floor.cpp): the options window's controls, three labels, three
// drop-down lists of the same entries and a button, in a bare dialog.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

inline QStringList floorEntries(int first, int rows, int step, const char* unit) {
    QStringList list;
    for (int i = 0; i < rows; ++i)
        list << QString("%1 %2").arg(first + step * i).arg(unit);
    return list;
}

// Fills `window` with the controls; returns its button.
inline QPushButton* makeFloorWindow(QDialog& window) {
    window.setWindowTitle("floor");
    window.setFixedSize(312, 213);
    const QStringList lists[] = {floorEntries(4, 7, 1, "letters"), floorEntries(5, 10, 5, "words"),
                                 floorEntries(30, 10, 30, "Seconds")};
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
    return button;
}
