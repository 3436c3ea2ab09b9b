// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "declarations.h"
#include "feedback.h"
#include "view.h"

#include <optional>
#include <string>
#include <string_view>

// The line below the Answer button: the time left and the score, "Time left
// 1:05    Solved 3 of 10".
std::u32string progressText(int timeLeft, int solved, int goal);

// A game from Start Game to the question whether to play again: the turns of
// play in the order they happen, driven by the window events the windows
// forward here.
class Game {
public:
    // Shown in the farewell message. A placeholder address: the game has no
    // publisher's site.
    static constexpr const char* webAddress = "zembra-dazod.example";

    Game(Declarations& state, GameView& view, Navigator& navigator, MessageService& messages,
         SoundService& sound);

    // Start Game with the three selected list positions. A list that cannot
    // be used is returned and leaves both windows and the clock as they were.
    [[nodiscard]] std::optional<ListError> start(int lengthPosition, int numberPosition,
                                                 int timePosition);
    // Answer (or Enter) in the game window.
    void answer();
    // One second of the clock.
    void tick();
    // A key going down in the scrambled-word box; returns whether the key was
    // taken (a letter, moved into the answer box) or should have its usual
    // effect.
    bool scrambledKeyDown(int keyCode);

private:
    void right();
    void wrong();
    void nextWord();
    void correctCheck();
    void calculate();
    void playagain();

    void deal();
    void message(std::u32string_view text, std::u32string_view title);
    void showProgress();
    void announceTime();

    Declarations& m_state;
    GameView& m_view;
    Navigator& m_navigator;
    MessageService& m_messages;
    SoundService& m_sound;
    bool m_messageOpen = false;
};
