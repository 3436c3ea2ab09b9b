// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "view.h"

#include <emscripten/val.h>

class Game;

namespace page {

// The game window of the page (index.html's #Form2): the scrambled word,
// the answer box, Answer and the one-second clock. It presents the game and
// forwards the player's events to it. The scrambled word's box is a real
// input, so that a phone's keyboard opens on it, but its text is locked:
// what is typed there goes to the game as the desktop's key presses do,
// however it arrives (a key, a phone keyboard's letter or word, a
// composition).
class Form2 : public GameView {
public:
    Form2();

    // The game this window's events go to, from now on.
    void forwardTo(Game& game);

    std::u32string text(Box box) const override;
    void setText(Box box, std::u32string_view text) override;
    void setFocus(Box box) override;
    void setCaret(Box box, int position) override;
    void startClock() override;
    void setClockEnabled(bool enabled) override;
    void showGame() override;
    void hideGame() override;
    void showProgress(int timeLeft, int solved, int goal) override;
    void announce(std::u32string_view text) override;

private:
    void cmdAnswer_Click();
    void tmrTime_Timer();
    bool txtScrambled_KeyDown(int keyCode);
    // Text that arrived in the locked box: its first letter as a key press,
    // the rest typed on in the answer box.
    void typedInScrambled(std::u32string_view typed);

    emscripten::val box(Box b) const;
    void tickIn(double milliseconds);
    Game& game() const;

    Game* m_game = nullptr;
    emscripten::val m_window;
    emscripten::val txtScrambled;
    emscripten::val txtAnswer;
    emscripten::val lblProgress;
    std::u32string m_shown; // what txtScrambled holds, kept against edits
    int m_timer = -1;       // the clock's next tick, or -1 while it is off
    double m_due = 0;       // when that tick comes, in the page's milliseconds
    double m_rest = -1;     // ms of the paused second still to run, or -1
};

} // namespace page
