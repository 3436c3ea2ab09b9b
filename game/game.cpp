// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "game.h"

#include "text.h"

#include <algorithm>
#include <iterator>

using Box = GameView::Box;

namespace {

// The report of a won game by the seconds t that were left: the first row
// whose upTo is at least t. "%1" stands for t - offset. With all 300 seconds
// left there is no row and no report.
struct TimeReport {
    int upTo;
    const char32_t* text;
    const char32_t* title;
    int offset;
};

constexpr TimeReport timeReports[] = {
    {59, U"You had%1 seconds left.", U"results", 0},
    {60, U"You had 1 minute left", U"Results", 0},
    {119, U"you had 1 minute, and %1 second/s left", U"results", 60},
    {120, U"You had 2 minutes left", U"Results", 0},
    {179, U"you had 2 minutes, and %1 second/s left", U"results", 120},
    {180, U"You had 3 minutes left", U"Results", 0},
    {239, U"you had 3 minutes, and %1 second/s left", U"results", 180},
    {240, U"You had 4 minutes left", U"Results", 0},
    {299, U"you had 4 minutes, and %1 second/s left", U"Results", 240},
};

// The seconds left at which a player who cannot see the clock is told the
// time, as it runs down.
constexpr int timeNotices[] = {30, 10, 5};

} // namespace

std::u32string progressText(int timeLeft, int solved, int goal) {
    const int seconds = timeLeft % 60;
    return U"Time left " + decimal(timeLeft / 60) + (seconds < 10 ? U":0" : U":") +
           decimal(seconds) + U"    Solved " + decimal(solved) + U" of " + decimal(goal);
}

Game::Game(Declarations& state, GameView& view, Navigator& navigator, MessageService& messages,
           SoundService& sound)
    : m_state(state)
    , m_view(view)
    , m_navigator(navigator)
    , m_messages(messages)
    , m_sound(sound) {}

std::optional<ListError> Game::start(int lengthPosition, int numberPosition, int timePosition) {
    if (auto error = m_state.startGame(lengthPosition, numberPosition, timePosition))
        return error;
    // The sound service starts while the first word is dealt and read, so
    // that neither start-up nor the first cue waits for it.
    m_sound.prepare();
    m_view.startClock();
    m_navigator.hideOptions();
    m_view.showGame();
    m_view.setText(Box::Scrambled, {});
    m_view.setText(Box::Answer, {});
    m_view.setFocus(Box::Scrambled);
    deal();
    showProgress();
    return std::nullopt;
}

void Game::answer() {
    const std::u32string answer = m_view.text(Box::Answer);
    if (answer.empty())
        return;
    // The dealt word is checked before the copy of the shown letters, so that
    // in the deal where the shuffle left the word as it was, typing it counts.
    if (answer == m_state.currentWord) {
        right();
        return;
    }
    if (answer == m_view.text(Box::Scrambled)) {
        m_view.setFocus(Box::Scrambled);
        m_view.setText(Box::Answer, {});
        return;
    }
    // Another arrangement of the dealt letters counts when the list holds
    // it ("calk" for the letters of "lack"); a word of other letters never
    // does, list word or not.
    if (sameLetters(answer, m_state.currentWord) && m_state.inList(answer)) {
        right();
        return;
    }
    wrong();
}

void Game::right() {
    ++m_state.solved;
    showProgress();
    m_view.setClockEnabled(false);
    m_sound.SoundCue(U"bell.wav");
    message(U"that is correct", U"correct");
    nextWord();
}

// A wrong answer uses up one of the word's tries; the last one shows the
// word and moves on to the next.
void Game::wrong() {
    m_sound.SoundCue(U"wrong.wav");
    m_view.setClockEnabled(false);
    --m_state.chances;
    if (m_state.chances > 1) {
        message(withNumber(U"Sorry.  that's wrong.  You have %1chances left.", m_state.chances),
                U"wrong");
        m_view.setClockEnabled(true);
        m_view.setText(Box::Answer, {});
        m_view.setFocus(Box::Scrambled);
        m_view.setCaret(Box::Scrambled, 0);
    } else if (m_state.chances == 1) {
        message(U"Sorry. that's wrong.  You only have one chance left.", U"Wrong");
        m_view.setText(Box::Answer, {});
        m_view.setClockEnabled(true);
        m_view.setFocus(Box::Scrambled);
    } else {
        message(U"Sorry.  that's wrong.  The correct anser is " + m_state.currentWord, U"wrong");
        nextWord();
    }
}

// How a turn ends once its word is done with, accepted or missed: the clock
// runs again, the next word is dealt, and only then is the goal checked, so
// that the answer reaching the goal still deals one more word.
void Game::nextWord() {
    m_view.setClockEnabled(true);
    m_view.setText(Box::Answer, {});
    deal();
    m_view.setFocus(Box::Scrambled);
    correctCheck();
}

void Game::tick() {
    --m_state.timeLeft;
    showProgress();
    announceTime();
    if (m_state.timeLeft != 0)
        return;
    m_view.setClockEnabled(false);
    m_sound.SoundCue(U"timeup.wav");
    message(U"you lose!  You ran out of time.  The correct answer was:  " + m_state.currentWord +
                U"!",
            U"Game Over");
    message(withNumber(U"You were able to get %1word/s CORRECT>", m_state.solved), U"results");
    playagain();
}

void Game::correctCheck() {
    if (m_state.solved != m_state.goal)
        return;
    m_view.setClockEnabled(false);
    m_sound.SoundCue(U"win.wav");
    message(U"good job!  you win!", U"Done");
    calculate();
}

void Game::calculate() {
    const int t = m_state.timeLeft;
    const auto row = std::find_if(std::begin(timeReports), std::end(timeReports),
                                  [t](const TimeReport& r) { return t <= r.upTo; });
    if (row != std::end(timeReports))
        message(withNumber(row->text, t - row->offset), row->title);
    playagain();
}

void Game::playagain() {
    m_messageOpen = true;
    const auto answer =
        m_messages.showMessage(U"Do you want to play again?", U"Play again?", MessageKind::YesNo);
    m_messageOpen = false;
    if (answer == MessageResult::Yes) {
        m_view.hideGame();
        m_navigator.showOptions();
        return;
    }
    message(U"Thanks for Playing Zembra Dazod.  Visit " + fromLatin1(webAddress) +
                U" for more great  games!",
            U"Thanks for Playing");
    m_navigator.endProgram();
}

bool Game::scrambledKeyDown(int keyCode) {
    const std::u32string letter = keyLetter(keyCode);
    if (letter.empty())
        return false;
    m_view.setFocus(Box::Answer);
    m_view.setText(Box::Answer, letter);
    m_view.setCaret(Box::Answer, 1);
    return true;
}

void Game::deal() {
    m_state.dealWord();
    m_view.setText(Box::Scrambled, m_state.scrambledWord);
}

void Game::message(std::u32string_view text, std::u32string_view title) {
    m_messageOpen = true;
    m_messages.showMessage(text, title, MessageKind::Ok);
    m_messageOpen = false;
}

void Game::showProgress() {
    m_view.showProgress(m_state.timeLeft, m_state.solved, m_state.goal);
}

// Only as the clock runs down, so a game never starts with a notice of the
// time it starts with; and not over a message, whose text is what the player
// is hearing then.
void Game::announceTime() {
    const int t = m_state.timeLeft;
    if (!m_messageOpen &&
        std::find(std::begin(timeNotices), std::end(timeNotices), t) != std::end(timeNotices))
        m_view.announce(decimal(t) + U" seconds left");
}
