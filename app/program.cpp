// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "program.h"

#include "adapt.h"
#include "faults.h"
#include "sound.h"
#include "system.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

// The messages of play open over the game window while it is shown; the
// word-list error, over the options window.
Program::Program(const QString& home, Faults& faults)
    : lists(home + QStringLiteral("/lists"))
    , state(lists, charsetDecoder(sys::listCharset()), RandomSource::wallClock)
    , messages([this]() -> QWidget* {
        if (m_window && m_window->isVisible())
            return &*m_window;
        return &options;
    })
    , sound(platformSound(faults, home + QStringLiteral("/sounds")))
    , feedback(faults, messages, *sound)
    , options(
          state.random(), [this](int l, int n, int t) { return game().start(l, n, t); }, feedback,
          faults)
    , m_faults(faults) {
    filterGuarded(faults, &options, [this, drawn = false](QObject*, QEvent* event) mutable {
        if (event->type() == QEvent::Paint && !drawn) {
            drawn = true;
            // The paint is in the display server's hands by the time the
            // event loop is idle again.
            later(m_faults, &options, [this] { game(); });
        }
        return false;
    });
}

Game& Program::game() {
    if (!m_game) {
        Form2& window = m_window.emplace(m_faults);
        window.forwardTo(m_game.emplace(state, window, options, feedback, feedback));
    }
    return *m_game;
}

Form2& Program::gameWindow() {
    game();
    return *m_window;
}

MessageResult UntilEnding::showMessage(std::u32string_view text, std::u32string_view title,
                                       MessageKind kind) {
    if (m_faults.ending())
        return kind == MessageKind::YesNo ? MessageResult::No : MessageResult::Ok;
    return m_messages.showMessage(text, title, kind);
}

void UntilEnding::SoundCue(std::u32string_view fileName) {
    if (!m_faults.ending())
        m_sound.SoundCue(fileName);
}

void UntilEnding::prepare() {
    if (!m_faults.ending())
        m_sound.prepare();
}

void setUpApplication(QApplication& app, Faults& faults) {
    QApplication::setApplicationName(QStringLiteral("Zembra Dazod"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.zembradazod"));
    // The sizes the platform shows, which are all the program holds (named
    // by its CMake file, "32x32 64x64"). Read as PNG with no detection, the
    // reader does not load every image-format plugin (and libjpeg) to ask
    // each whether it reads the file.
    QIcon icon;
    for (const QString& size : QStringLiteral(ZD_WINDOW_ICONS).split(u' ')) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    // Between games the game window is hidden and the options window shown;
    // only the options window's close box or the end of a game ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::adapt(app, faults);
}
