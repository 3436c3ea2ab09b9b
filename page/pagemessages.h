// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

// The game's messages as the page's modal <dialog>: its title, its text as
// plain text, and OK or Yes and No. Enter and Space press the focused
// button, Y and N answer a question, Escape closes an OK message but does
// not answer a question. The game waits for the answer; the focus goes back
// where it was.
class PageMessages : public MessageService {
public:
    PageMessages();
    MessageResult showMessage(std::u32string_view text, std::u32string_view title,
                              MessageKind kind) override;
};

// The game's cues through Web Audio, from the player's first key or touch
// on (browsers start a page's sound only then). A cue holds the game until
// its end, and never longer than its length and cueMargin; one not yet
// fetched, or a page without sound, is silence.
class PageSound : public SoundService {
public:
    PageSound();
    void SoundCue(std::u32string_view fileName) override;
};
