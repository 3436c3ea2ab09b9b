// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "declarations.h"
#include "form1.h"
#include "modulesound.h"
#include "qtmessages.h"

#include <QString>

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
    form1 options;
};

// Application-wide settings: name, desktop entry, icon, and staying alive
// while between games no window is shown.
void setUpApplication();
