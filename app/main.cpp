// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "program.h"

#include <QApplication>

// Starts the game: the options window, then the event loop. The word lists
// and the sounds are looked for beside the program.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    Program program(QCoreApplication::applicationDirPath());
    program.options.show();
    return app.exec();
}
