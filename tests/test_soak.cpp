// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A long soak of the turns of play: 1,000 whole games in one process with
// scripted random answers, letter keys and clock ticks, checking the game
// state's invariants after every event and that no message is ever shown with
// the clock on. Run under the sanitizers in CI, it also guards against memory
// errors and leaks over many games.
#include "fakes.h"
#include "game.h"

#include <QTest>

#include <algorithm>
#include <random>

namespace {

QString sorted(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thousandGames();
};

void TestSoak::thousandGames() {
    const ListFolder lists("stop\npots\ntops\nemus\naaaa\nZebra\n\"a, b\"\n");
    QStringList log;
    FakeView view(log);
    FakeMessages messages(log);
    FakeSound sound(log);
    std::uint64_t now = 1;
    const auto clock = [&now] { return now += 7919; };
    Declarations state(lists.path(), clock, "UTF-8");
    Game game(state, view, view, messages, sound);
    messages.clockOn = [&view] { return view.clock; };

    std::mt19937 script(2026);
    const auto pick = [&script](int n) { return int(script() % unsigned(n)); };
    int events = 0, wins = 0, timeOuts = 0;

    const auto checkInvariants = [&] {
        QVERIFY(state.pickIndex >= 1 && state.pickIndex <= std::max<int>(state.wordCount, 1));
        QCOMPARE(state.currentWord, state.dazod[state.pickIndex]);
        QCOMPARE(sorted(state.scrambledWord), sorted(state.currentWord));
        QVERIFY(state.solved <= state.goal);
        QVERIFY(state.chances >= 1 && state.chances <= 3);
        QCOMPARE(view.scrambled, state.scrambledWord);
        QVERIFY(view.clock);
        QCOMPARE(view.timeShown, int(state.timeLeft));
    };

    for (int round = 0; round < 1000; ++round) {
        QVERIFY(!game.start(0, pick(10), pick(10)));
        const int goal = state.goal;
        messages.answers = {round < 999 ? MessageResult::Yes : MessageResult::No};
        checkInvariants();
        if (QTest::currentTestFailed())
            return;
        while (view.gameShown && !view.ended) {
            ++events;
            const int solvedBefore = state.solved;
            // Mostly ticks, so that games end both ways.
            const int event = pick(20);
            if (event < 12) {
                game.tick();
            } else if (event < 19) {
                const QString answers[] = {state.currentWord,
                                           state.currentWord,
                                           state.currentWord,
                                           state.dazod[1 + pick(state.wordCount)],
                                           QString::number(script()),
                                           QString(),
                                           view.scrambled};
                view.answer = answers[event - 12];
                game.answer();
            } else {
                game.scrambledKeyDown(Qt::Key_A + pick(30));
            }
            if (view.gameShown && !view.ended) {
                checkInvariants();
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(state.solved == solvedBefore || state.solved == solvedBefore + 1);
            }
        }
        QVERIFY(!view.clock);
        QVERIFY(view.optionsShown || view.ended);
        if (state.solved == goal)
            ++wins;
        else
            ++timeOuts;
    }
    QVERIFY(view.ended);
    QVERIFY(std::none_of(messages.shown.begin(), messages.shown.end(),
                         [](const Shown& s) { return s.clockOn; }));
    qInfo("%d events, %d wins, %d time-outs, %lld messages", events, wins, timeOuts,
          qint64(messages.shown.size()));
    QVERIFY(wins > 100 && timeOuts > 100);
}

QTEST_GUILESS_MAIN(TestSoak)
#include "test_soak.moc"
