// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// What the game needs of the game window: its two text boxes, its clock,
// showing and hiding it, and what it shows and says of the time left. The
// game drives the window only through this, so a test can play whole games
// without it.
class GameView {
public:
    enum class Box { Scrambled, Answer }; // txtScrambled, txtAnswer

    virtual ~GameView() = default;

    virtual std::u32string text(Box box) const = 0;
    virtual void setText(Box box, std::u32string_view text) = 0;
    virtual void setFocus(Box box) = 0;
    virtual void setCaret(Box box, int position) = 0;

    // The game window's one-second clock, tmrTime. startClock starts it
    // with a whole second to the first tick. Disabling pauses it and enabling
    // resumes it where it was in its second, so that the time a message is
    // open costs the player nothing and gives nothing away either.
    virtual void startClock() = 0;
    virtual void setClockEnabled(bool enabled) = 0;

    virtual void showGame() = 0;
    virtual void hideGame() = 0;

    // The time left and the score, shown below the Answer button.
    virtual void showProgress(int timeLeft, int solved, int goal) = 0;
    // Has a screen reader speak `text` at once, for a player who cannot see
    // the clock.
    virtual void announce(std::u32string_view text) = 0;
};

// What the game needs beyond its own window: the options window, and the end
// of the program.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Shows the options window with its selections as they were, and puts
    // the focus on the word-length list.
    virtual void showOptions() = 0;
    virtual void hideOptions() = 0;
    // Ends the program with exit status 0 once the current event is handled.
    virtual void endProgram() = 0;
};
