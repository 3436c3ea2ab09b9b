// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The web floor the page is measured against: a bare Qt Widgets program,
// built with the same web SDK into the same page, that links Qt Widgets and
// nothing of ours, with the options window's controls, as the desktop's
// floor (probe_floor.cpp) has them.
#include "floorwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto* window = new QDialog;
    makeFloorWindow(*window);
    window->show();
    return app.exec();
}
