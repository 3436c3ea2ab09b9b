// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "program.h"

#include "application.h"
#include "desktopcolours.h"
#include "fixedsize.h"
#include "visiblefocus.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

Program::Program(const QString& home)
    : state(home + QStringLiteral("/lists"))
    , messages([this] { return options.messageWindow(); })
    , sound(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZD_SOUND_MODULE),
            home + QStringLiteral("/sounds"))
    , options(state, feedback, feedback) {}

int UntilEnding::showMessage(const QString& text, const QString& title, MessageKind kind) {
    if (Application::ending())
        return kind == MessageKind::YesNo ? MessageResult::No : MessageResult::Ok;
    return m_messages.showMessage(text, title, kind);
}

void UntilEnding::SoundCue(const QString& fileName) {
    if (!Application::ending())
        m_sound.SoundCue(fileName);
}

void UntilEnding::prepare() {
    if (!Application::ending())
        m_sound.prepare();
}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zembra Dazod"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.zembradazod"));
    // Only the sizes a window's frame and the window switcher show; the
    // desktop takes the others from the installed icon theme. Read as PNG
    // with no detection, the reader does not load every image-format plugin
    // (and libjpeg) to ask each whether it reads the file.
    QIcon icon;
    for (const char* size : {"32x32", "64x64"}) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    // Between games the game window is hidden and the options window shown;
    // only the options window's close box or the end of a game ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    keepMessageBoxesAtSize(*QCoreApplication::instance());
    followDesktopColours();
    useVisibleFocus();
}
