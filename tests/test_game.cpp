// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the turns of play, played through scripted windows and feedback:
// judging answers, the three tries, the goal, the clock and its time-out, the
// notices of the time left, the reports, and the question whether to play
// again. Every message must be shown with the clock off.
#include "fakes.h"
#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Box = GameView::Box;

// One game on lists whose 4.dat holds `list`, read as Latin-1.
struct Play {
    MemoryLists lists;
    Log log;
    FakeView view{log};
    FakeMessages messages{log};
    FakeSound sound{log};
    Declarations state{lists, fromLatin1, steppingClock()};
    Game game{state, view, view, messages, sound};

    explicit Play(std::string list)
        : lists(std::move(list)) {
        messages.clockOn = [this] { return view.clock; };
    }

    // Starts with the given number and time positions and forgets the log of
    // the start itself.
    bool start(int numberPosition = 0, int timePosition = 0) {
        // What game.start() returns tests true when the start fails, so the sense is turned round
        // here for use in QVERIFY. Number position 0 means 5 words and 1 means 10; time position 0
        // means 30 seconds, 1 means 60 and 9 means 300.
        if (game.start(0, numberPosition, timePosition))
            return false;
        // Only the log and the shown messages are emptied. view.announced is kept, so notices from
        // an earlier game on the same Play are still in it; noTimeNoticeOverMessage() counts on
        // that.
        log.clear();
        messages.shown.clear();
        return true;
    }

    // Puts `word` of the list in play, its letters shown as `shown`, as a
    // deal that picked it and shuffled it so would.
    void deal(std::u32string word, std::u32string shown) {
        state.currentWord = std::move(word);
        state.scrambledWord = shown;
        view.scrambled = std::move(shown);
    }

    void answer(std::u32string_view text) {
        view.answer = text;
        game.answer();
    }

    // Also true when no message was shown, so callers check separately that the expected messages
    // came.
    bool clockOffForEveryMessage() const {
        return std::none_of(messages.shown.begin(), messages.shown.end(),
                            [](const Shown& s) { return s.clockOn; });
    }
};

// The first `n` lines of `log`, or all of them when it holds fewer.
Log firstLines(const Log& log, std::size_t n) {
    return Log(log.begin(), log.begin() + std::ptrdiff_t(std::min(n, log.size())));
}

// The last `n` lines of `log`, or all of them when it holds fewer.
Log lastLines(const Log& log, std::size_t n) {
    return Log(log.end() - std::ptrdiff_t(std::min(n, log.size())), log.end());
}

} // namespace

TEST(Game, startShowsFirstWord) {
    Play play("stop\n");
    ASSERT_TRUE(play.start(1, 1));
    EXPECT_TRUE(play.view.gameShown);
    EXPECT_FALSE(play.view.optionsShown);
    EXPECT_TRUE(play.view.clock);
    EXPECT_EQ(play.view.scrambled, play.state.scrambledWord);
    EXPECT_EQ(play.view.focus, Box::Scrambled);
    EXPECT_EQ(play.view.timeShown, 60);
    EXPECT_EQ(play.view.goalShown, 10);
}

TEST(Game, acceptedAnswer) {
    Play play("stop\n");
    ASSERT_TRUE(play.start());
    play.view.focus = Box::Answer;
    play.answer(U"stop");
    EXPECT_EQ(firstLines(play.log, 3), (Log{U"sound bell.wav", U"message correct: that is correct",
                                            U"shows " + play.state.scrambledWord}));
    EXPECT_EQ(int(play.state.solved), 1);
    EXPECT_EQ(play.view.answer, U"");
    EXPECT_EQ(play.view.focus, Box::Scrambled);
    EXPECT_TRUE(play.view.clock);
    EXPECT_EQ(play.view.solvedShown, 1);
    EXPECT_TRUE(play.clockOffForEveryMessage());
}

// A game was won by typing one list word again and again: an answer counts
// only when it is a word of the list made of exactly the dealt word's
// letters, each as often.
TEST(Game, answerIsTheDealtLetters) {
    struct Row {
        const char* name;
        const char* list; // Latin-1
        const char32_t* dealt;
        const char32_t* shown;
        const char32_t* answer;
        bool accepted;
    };
    const char* lack = "lack\ncalk\nhouse\nlac\nlacks\n";
    const char* cafe = "caf\xe9\nfac\xe9\ncafe\n";
    const Row rows[] = {
        {"the dealt word", lack, U"lack", U"ckal", U"lack", true},
        {"another arrangement in the list", lack, U"lack", U"ckal", U"calk", true},
        {"an arrangement not in the list", lack, U"lack", U"ckal", U"kcal", false},
        {"a list word of other letters", lack, U"lack", U"ckal", U"house", false},
        {"a list word with one letter less", lack, U"lack", U"ckal", U"lac", false},
        {"a list word with one letter more", lack, U"lack", U"ckal", U"lacks", false},
        {"a list word of the same letters, other counts", "aab\nabb\n", U"abb", U"bab", U"aab",
         false},
        {"an accented arrangement in the list", cafe, U"caf\u00e9", U"\u00e9fac", U"fac\u00e9",
         true},
        {"a list word with e for the dealt accented e", cafe, U"caf\u00e9", U"\u00e9fac", U"cafe",
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play play(row.list);
        ASSERT_TRUE(play.start());
        play.deal(row.dealt, row.shown);
        play.answer(row.answer);
        EXPECT_EQ(int(play.state.solved), row.accepted ? 1 : 0);
        ASSERT_FALSE(play.messages.shown.empty());
        EXPECT_EQ(play.messages.shown.front().text,
                  row.accepted ? U"that is correct"
                               : U"Sorry.  that's wrong.  You have 2chances left.");
    }
}

TEST(Game, nearMissIsWrong) {
    const char32_t* answers[] = {U"Stop", U"stop ", U" stop", U"sto"};
    for (const char32_t* answer : answers) {
        SCOPED_TRACE(::testing::PrintToString(answer));
        Play play("stop\n");
        ASSERT_TRUE(play.start());
        play.answer(answer);
        EXPECT_EQ(int(play.state.solved), 0);
        EXPECT_EQ(int(play.state.chances), 2);
        ASSERT_FALSE(play.log.empty());
        EXPECT_EQ(play.log.front(), U"sound wrong.wav");
    }
}

TEST(Game, threeWrongTries) {
    Play play("stop\n");
    ASSERT_TRUE(play.start());

    // No anagram of "stop": one could be the letters shown, which is ignored.
    play.answer(U"spat");
    ASSERT_EQ(play.messages.shown.size(), 1u);
    EXPECT_EQ(play.messages.shown.back().text, U"Sorry.  that's wrong.  You have 2chances left.");
    EXPECT_EQ(play.messages.shown.back().title, U"wrong");
    EXPECT_EQ(play.view.answer, U"");
    EXPECT_EQ(play.view.focus, Box::Scrambled);
    EXPECT_EQ(play.view.caret, 0);
    EXPECT_TRUE(play.view.clock);

    play.answer(U"plot");
    ASSERT_EQ(play.messages.shown.size(), 2u);
    EXPECT_EQ(play.messages.shown.back().text,
              U"Sorry. that's wrong.  You only have one chance left.");
    EXPECT_EQ(play.messages.shown.back().title, U"Wrong");
    EXPECT_EQ(int(play.state.chances), 1);

    play.log.clear();
    play.answer(U"stab");
    EXPECT_EQ(
        firstLines(play.log, 3),
        (Log{U"sound wrong.wav", U"message wrong: Sorry.  that's wrong.  The correct anser is stop",
             U"shows " + play.state.scrambledWord}));
    EXPECT_EQ(int(play.state.chances), 3); // a new word, with three tries
    EXPECT_EQ(int(play.state.solved), 0);  // the missed word does not count
    EXPECT_EQ(play.messages.shown.size(), 3u);
    EXPECT_TRUE(play.view.clock);
    EXPECT_TRUE(play.clockOffForEveryMessage());
}

TEST(Game, emptyAnswerChangesNothing) {
    Play play("stop\n");
    ASSERT_TRUE(play.start());
    play.answer(U"");
    EXPECT_EQ(play.log, Log{});
    EXPECT_TRUE(play.view.clock);
    EXPECT_EQ(int(play.state.chances), 3);
}

// Typing the letters exactly as shown uses no try and says nothing.
TEST(Game, copyOfShownLettersIgnored) {
    Play play("stop\n");
    for (int i = 0; i < 100 && play.state.scrambledWord == play.state.currentWord; ++i)
        ASSERT_TRUE(play.start());
    ASSERT_NE(play.state.scrambledWord, play.state.currentWord);
    play.view.focus = Box::Answer;
    play.answer(play.view.scrambled);
    EXPECT_EQ(play.log, Log{});
    EXPECT_EQ(play.view.answer, U"");
    EXPECT_EQ(play.view.focus, Box::Scrambled);
    EXPECT_EQ(int(play.state.chances), 3);
    EXPECT_TRUE(play.view.clock);
}

// When the shuffle leaves the word as it was, typing the word must still
// count, not be ignored as a copy of the shown letters.
TEST(Game, unchangedShuffleAccepted) {
    Play play("aaaa\n");
    ASSERT_TRUE(play.start());
    ASSERT_EQ(play.view.scrambled, U"aaaa");
    play.answer(U"aaaa");
    EXPECT_EQ(int(play.state.solved), 1);
}

TEST(Game, goalDealsOnceMoreThenWins) {
    Play play("stop\n");
    ASSERT_TRUE(play.start(0, 9)); // 5 words, 5 minutes
    for (int i = 0; i < 4; ++i)
        play.answer(U"stop");
    play.state.timeLeft = 75;
    play.log.clear();
    play.answer(U"stop");
    EXPECT_EQ(play.log, (Log{
                            U"sound bell.wav",
                            U"message correct: that is correct",
                            U"shows " + play.state.scrambledWord,
                            U"sound win.wav",
                            U"message Done: good job!  you win!",
                            U"message results: you had 1 minute, and 15 second/s left",
                            U"message Play again?: Do you want to play again?",
                            U"message Thanks for Playing: Thanks for Playing Zembra Dazod.  Visit "
                            U"zembra-dazod.example for more great  games!",
                            U"end",
                        }));
    EXPECT_FALSE(play.view.clock);
    EXPECT_TRUE(play.clockOffForEveryMessage());
}

TEST(Game, timeLeftReport) {
    struct Row {
        int t;
        const char32_t* text;
        const char32_t* title; // empty: no report at all
    };
    const Row rows[] = {
        {1, U"You had1 seconds left.", U"results"},
        {45, U"You had45 seconds left.", U"results"},
        {59, U"You had59 seconds left.", U"results"},
        {60, U"You had 1 minute left", U"Results"},
        {61, U"you had 1 minute, and 1 second/s left", U"results"},
        {75, U"you had 1 minute, and 15 second/s left", U"results"},
        {119, U"you had 1 minute, and 59 second/s left", U"results"},
        {120, U"You had 2 minutes left", U"Results"},
        {121, U"you had 2 minutes, and 1 second/s left", U"results"},
        {180, U"You had 3 minutes left", U"Results"},
        {181, U"you had 3 minutes, and 1 second/s left", U"results"},
        {240, U"You had 4 minutes left", U"Results"},
        {250, U"you had 4 minutes, and 10 second/s left", U"Results"},
        {299, U"you had 4 minutes, and 59 second/s left", U"Results"},
        {300, U"", U""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        const bool report = *row.title != U'\0';
        Play play("stop\n");
        ASSERT_TRUE(play.start(0, 9));
        play.state.solved = 4;
        play.state.timeLeft = row.t;
        play.answer(U"stop");
        std::vector<std::u32string> expected{U"good job!  you win!"};
        if (report)
            expected.emplace_back(row.text);
        expected.emplace_back(U"Do you want to play again?");
        // After "that is correct".
        std::vector<std::u32string> texts;
        for (std::size_t i = 1; i < play.messages.shown.size() && texts.size() < expected.size();
             ++i)
            texts.push_back(play.messages.shown[i].text);
        EXPECT_EQ(texts, expected);
        if (report) {
            ASSERT_GT(play.messages.shown.size(), 2u);
            EXPECT_EQ(play.messages.shown[2].title, row.title);
        }
    }
}

TEST(Game, timeOut) {
    Play play("stop\n");
    ASSERT_TRUE(play.start(0, 0)); // 30 seconds
    for (int i = 0; i < 3; ++i)
        play.answer(U"stop");
    play.log.clear();
    for (int i = 0; i < 29; ++i)
        play.game.tick();
    EXPECT_EQ(play.log, Log{});
    EXPECT_EQ(play.view.timeShown, 1);
    EXPECT_TRUE(play.view.clock);

    play.messages.answers = {MessageResult::Yes};
    play.game.tick();
    EXPECT_EQ(play.log, (Log{
                            U"sound timeup.wav",
                            U"message Game Over: you lose!  You ran out of time.  The correct "
                            U"answer was:  stop!",
                            U"message results: You were able to get 3word/s CORRECT>",
                            U"message Play again?: Do you want to play again?",
                        }));
    EXPECT_FALSE(play.view.clock);
    EXPECT_TRUE(play.clockOffForEveryMessage());
}

// The seconds at which a player who cannot see the clock is told the time.
TEST(Game, timeNotices) {
    struct Row {
        const char* name;
        int timePosition;
        int ticks;
        std::vector<std::u32string> heard;
    };
    const Row rows[] = {
        // A game never starts with a notice of the time it starts with.
        {"30 s, at start", 0, 0, {}},
        {"30 s, at 29", 0, 1, {}},
        {"30 s, at 10", 0, 20, {U"10 seconds left"}},
        {"1 min, at 31", 1, 29, {}},
        {"1 min, at 30", 1, 30, {U"30 seconds left"}},
        {"1 min, at 1", 1, 59, {U"30 seconds left", U"10 seconds left", U"5 seconds left"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play play("stop\n");
        ASSERT_TRUE(play.start(0, row.timePosition));
        for (int i = 0; i < row.ticks; ++i)
            play.game.tick();
        EXPECT_EQ(play.view.announced, row.heard);
    }
}

// The clock is off while a message is open; were a tick to come all the same,
// the notice must not talk over the message. The next game, of 30 seconds,
// starts with no notice either.
TEST(Game, noTimeNoticeOverMessage) {
    using Heard = std::vector<std::u32string>;
    Play play("stop\n");
    ASSERT_TRUE(play.start(0, 0));
    for (int i = 0; i < 19; ++i)
        play.game.tick();
    play.messages.whileOpen = [&play] { play.game.tick(); }; // to 10
    play.answer(U"x");
    play.messages.whileOpen = [] {};
    EXPECT_EQ(int(play.state.timeLeft), 10);
    EXPECT_EQ(play.view.announced, Heard{});
    for (int i = 0; i < 5; ++i)
        play.game.tick();
    EXPECT_EQ(play.view.announced, Heard{U"5 seconds left"});

    play.messages.answers = {MessageResult::Yes};
    for (int i = 0; i < 5; ++i)
        play.game.tick();
    ASSERT_TRUE(play.start(0, 0));
    EXPECT_EQ(play.view.announced, Heard{U"5 seconds left"});
}

TEST(Game, playAgainYes) {
    Play play("stop\n");
    ASSERT_TRUE(play.start());
    play.messages.answers = {MessageResult::Yes};
    for (int i = 0; i < 30; ++i)
        play.game.tick();
    EXPECT_FALSE(play.view.gameShown);
    EXPECT_TRUE(play.view.optionsShown);
    EXPECT_FALSE(play.view.clock);
    EXPECT_FALSE(play.view.ended);
    ASSERT_FALSE(play.messages.shown.empty());
    EXPECT_EQ(play.messages.shown.back().kind, MessageKind::YesNo);
    EXPECT_EQ(play.messages.shown.back().title, U"Play again?");

    // The next start plays a fresh game.
    ASSERT_TRUE(play.start());
    EXPECT_EQ(int(play.state.timeLeft), 30);
    EXPECT_EQ(int(play.state.solved), 0);
    EXPECT_TRUE(play.view.gameShown);
    EXPECT_TRUE(play.view.clock);
}

TEST(Game, playAgainNo) {
    Play play("stop\n");
    ASSERT_TRUE(play.start());
    play.messages.answers = {MessageResult::No};
    for (int i = 0; i < 30; ++i)
        play.game.tick();
    EXPECT_EQ(lastLines(play.log, 2),
              (Log{U"message Thanks for Playing: Thanks for Playing Zembra Dazod.  Visit "
                   U"zembra-dazod.example for more great  games!",
                   U"end"}));
}

TEST(Game, letterKeyMovesToAnswer) {
    // Key codes as the desktop passes them: a letter's is its capital's code.
    constexpr int keyT = 84, key5 = 53, keyReturn = 0x01000004;
    Play play("stop\n");
    ASSERT_TRUE(play.start());
    play.view.answer = U"xyz";
    EXPECT_TRUE(play.game.scrambledKeyDown(keyT));
    EXPECT_EQ(play.view.answer, U"t");
    EXPECT_EQ(play.view.focus, Box::Answer);
    EXPECT_EQ(play.view.caret, 1);
    EXPECT_FALSE(play.game.scrambledKeyDown(key5));
    EXPECT_FALSE(play.game.scrambledKeyDown(keyReturn));
    EXPECT_EQ(play.view.answer, U"t");
}
