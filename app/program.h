// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "declarations.h"
#include "form1.h"
#include "modulesound.h"
#include "qtmessages.h"

#include <QString>

// The feedback the windows are given: the real messages and sound cues, which
// fall silent once the program is ending (Application::ending), so that a
// handler cut short by a signal, the session's end or an error runs on to its
// end without opening a message or playing a cue. A question then answers No.
class UntilEnding : public MessageService, public SoundService {
public:
    UntilEnding(MessageService& messages, SoundService& sound)
        : m_messages(messages)
        , m_sound(sound) {}

    int showMessage(const QString& text, const QString& title, MessageKind kind) override;
    void SoundCue(const QString& fileName) override;
    void prepare() override;

private:
    MessageService& m_messages;
    SoundService& m_sound;
};

// The whole program short of its event loop: the game state, the real
// feedback services and the options window, with the word lists and sounds
// looked for in `home`/lists and `home`/sounds, and the sound module beside
// the program. main() makes one beside the program; the start-up benchmark
// makes one on its own lists.
struct Program {
    explicit Program(const QString& home);

    Declarations state;
    QtMessages messages;
    ModuleSound sound;
    UntilEnding feedback{messages, sound};
    form1 options;
};

// Application-wide settings: name, desktop entry, icon, and staying alive
// while between games no window is shown.
void setUpApplication();
