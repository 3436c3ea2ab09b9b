// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A long soak of the turns of play: 1,000 whole games in one process with
// scripted random answers, letter keys and clock ticks, checking the game
// state's invariants after every event and that no message is ever shown with
// the clock on. Run under the sanitizers in CI, it also guards against memory
// errors and leaks over many games.
#include "fakes.h"
#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

TEST(Soak, thousandGames) {
    MemoryLists lists("stop\npots\ntops\nemus\naaaa\nZebra\n\"a, b\"\n");
    Log log;
    FakeView view(log);
    FakeMessages messages(log);
    FakeSound sound(log);
    std::uint64_t now = 1;
    const auto clock = [&now] { return now += 7919; };
    Declarations state(lists, fromLatin1, clock);
    Game game(state, view, view, messages, sound);
    messages.clockOn = [&view] { return view.clock; };

    std::mt19937 script(2026);
    const auto pick = [&script](int n) { return int(script() % unsigned(n)); };
    int events = 0, wins = 0, timeOuts = 0;

    const auto checkInvariants = [&] {
        ASSERT_TRUE(state.pickIndex >= 1 && state.pickIndex <= std::max<int>(state.wordCount, 1))
            << int(state.pickIndex);
        EXPECT_EQ(state.currentWord, state.dazod[state.pickIndex]);
        EXPECT_EQ(sorted(state.scrambledWord), sorted(state.currentWord));
        EXPECT_LE(int(state.solved), int(state.goal));
        EXPECT_TRUE(state.chances >= 1 && state.chances <= 3) << int(state.chances);
        EXPECT_EQ(view.scrambled, state.scrambledWord);
        EXPECT_TRUE(view.clock);
        EXPECT_EQ(view.timeShown, int(state.timeLeft));
    };

    // The A key and the 29 codes above it, letters and not.
    constexpr int keyA = 65;
    for (int round = 0; round < 1000; ++round) {
        ASSERT_FALSE(game.start(0, pick(10), pick(10)));
        const int goal = state.goal;
        messages.answers = {round < 999 ? MessageResult::Yes : MessageResult::No};
        checkInvariants();
        if (HasFailure())
            return;
        while (view.gameShown && !view.ended) {
            ++events;
            const int solvedBefore = state.solved;
            // Mostly ticks, so that games end both ways.
            const int event = pick(20);
            if (event < 12) {
                game.tick();
            } else if (event < 19) {
                const std::u32string answers[] = {
                    state.currentWord,
                    state.currentWord,
                    state.currentWord,
                    state.dazod[std::size_t(1 + pick(state.wordCount))],
                    fromLatin1(std::to_string(script())),
                    std::u32string(),
                    view.scrambled};
                view.answer = answers[event - 12];
                game.answer();
            } else {
                game.scrambledKeyDown(keyA + pick(30));
            }
            if (view.gameShown && !view.ended) {
                checkInvariants();
                if (HasFailure())
                    return;
                ASSERT_TRUE(state.solved == solvedBefore || state.solved == solvedBefore + 1)
                    << solvedBefore << " to " << int(state.solved);
            }
        }
        ASSERT_FALSE(view.clock);
        ASSERT_TRUE(view.optionsShown || view.ended);
        if (state.solved == goal)
            ++wins;
        else
            ++timeOuts;
    }
    EXPECT_TRUE(view.ended);
    EXPECT_TRUE(std::none_of(messages.shown.begin(), messages.shown.end(),
                             [](const Shown& s) { return s.clockOn; }));
    std::printf("%d events, %d wins, %d time-outs, %zu messages\n", events, wins, timeOuts,
                messages.shown.size());
    EXPECT_GT(wins, 100);
    EXPECT_GT(timeOuts, 100);
}
