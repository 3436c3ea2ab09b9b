// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "declarations.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "listfiles.h"
#include "qtmessages.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class Faults;
class QApplication;

// The feedback the game and the windows are given: the real messages and
// sound cues, which fall silent once the run is ending, so that a handler cut
// short by a signal, the session's end or an error runs on to its end without
// opening a message or playing a cue. A question then answers No.
class UntilEnding : public MessageService, public SoundService {
public:
    UntilEnding(const Faults& faults, MessageService& messages, SoundService& sound)
        : m_faults(faults)
        , m_messages(messages)
        , m_sound(sound) {}

    MessageResult showMessage(std::u32string_view text, std::u32string_view title,
                              MessageKind kind) override;
    void SoundCue(std::u32string_view fileName) override;
    void prepare() override;

private:
    const Faults& m_faults;
    MessageService& m_messages;
    SoundService& m_sound;
};

// The whole program short of its event loop, built once and wired here: the
// game state on the wall clock and the locale's character set, the real
// feedback services, the game and both windows, with the word lists and
// sounds looked for in `home`/lists and `home`/sounds, and the platform's
// sound service (platformSound). Errors in any handler go to `faults`. main() makes one
// beside the program; the benchmark probe makes one on its own lists.
struct Program {
    Program(const QString& home, Faults& faults);

    // The game and its window, made on the first call of either: Program
    // makes them as soon as the options window's first frame is out, since
    // a line edit made before the program's first paint delays it (Qt looks
    // up fallback fonts for it). The window is
    // made first, then the game that drives it, then the window's events
    // are tied to the game.
    Game& game();
    Form2& gameWindow();

    ListFiles lists;
    Declarations state;
    QtMessages messages;
    std::unique_ptr<SoundService> sound;
    UntilEnding feedback;
    form1 options;

private:
    Faults& m_faults;
    std::optional<Form2> m_window;
    std::optional<Game> m_game;
};

// Application-wide settings: name, desktop entry, icon, staying alive while
// between games no window is shown, and what the application takes from the
// player's desktop (desktop::adapt).
void setUpApplication(QApplication& app, Faults& faults);
