// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "program.h"

#include "fixedsize.h"

#include <QApplication>
#include <QIcon>

Program::Program(const QString& home)
    : state(home + QStringLiteral("/lists"))
    , sound(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZD_SOUND_MODULE),
            home + QStringLiteral("/sounds"))
    , options(state, messages, sound) {}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zembra Dazod"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.zembradazod"));
    QIcon icon;
    for (const char* size : {"32x32", "64x64", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // Between games the game window is hidden and the options window shown;
    // only the options window's close box or the end of a game ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    keepMessageBoxesAtSize(*QCoreApplication::instance());
}
