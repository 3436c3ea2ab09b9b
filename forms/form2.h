// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game.h"
#include "view.h"

#include <QDialog>
#include <QTimer>

class Faults;
class QLabel;
class QLineEdit;
class QPushButton;

// The game window: the scrambled word, the answer box, the Answer button and
// the one-second clock. It presents the game and forwards the player's events
// to it; the rules are in Game. It cannot be closed by the player: only the
// end of a game hides it.
//
// The window is made first, knowing no game; the game is then made on it,
// and forwardTo ties the window's events to that game. Until then the window
// is never shown and its clock never runs, so no event of the player's can
// come.
class Form2 : public QDialog, public GameView {
    Q_OBJECT
public:
    explicit Form2(Faults& faults);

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

public Q_SLOTS:
    void reject() override; // Escape does not close the game window

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdAnswer_Click();
    void tmrTime_Timer();
    bool txtScrambled_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

    QLineEdit* box(Box b) const;
    void fitScrambledWord();

    Game& game() const;

    Game* m_game = nullptr;

    QLabel* lblWord;
    QLineEdit* txtScrambled;
    QLabel* LblAnswer;
    QLineEdit* txtAnswer;
    QPushButton* cmdAnswer;
    QLabel* lblProgress;
    QTimer* tmrTime;
    int m_restOfSecond = -1; // ms of the paused second still to run, or -1
};
