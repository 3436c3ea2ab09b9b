// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the turns of play, played through scripted windows and feedback:
// judging answers, the three tries, the goal, the clock and its time-out, the
// notices of the time left, the reports, and the question whether to play
// again. Every message must be shown with the clock off.
#include "fakes.h"
#include "game.h"

#include <QTest>

namespace {

using Box = GameView::Box;

// One game on a lists folder whose 4.dat holds `list`.
struct Play {
    // Members are built in the order declared, and the order matters: the state takes the folder's
    // path, the fakes take the log, and the game takes state, view, messages and sound, so it
    // comes last.
    ListFolder lists;
    // One log is shared by the view, messages and sound, so a test can compare the order of events
    // across all three.
    QStringList log;
    FakeView view{log};
    FakeMessages messages{log};
    FakeSound sound{log};
    Declarations state{lists.path(), steppingClock(), "UTF-8"};
    Game game{state, view, view, messages, sound};

    // The hook lets the message fake ask whether the view's clock is running, which
    // clockOffForEveryMessage() depends on. It captures this, so a Play must stay where it was
    // built and not be copied or moved.
    explicit Play(const QByteArray& list)
        : lists(list) {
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

    // Stands for typing the text and submitting it. Messages are answered by the fake, so the
    // whole turn, up to a new deal or the end of the game, is over when this returns.
    void answer(const QString& text) {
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

} // namespace

// Qt Test runs the slots in the order declared, and a slot ending in _data supplies the rows for
// the slot of the same name. Each test builds its own Play, so no state passes from one to the
// next.
class TestGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startShowsFirstWord();
    void acceptedAnswer();
    void otherListWordAccepted();
    void nearMissIsWrong_data();
    void nearMissIsWrong();
    void threeWrongTries();
    void emptyAnswerChangesNothing();
    void copyOfShownLettersIgnored();
    void unchangedShuffleAccepted();
    void goalDealsOnceMoreThenWins();
    void timeLeftReport_data();
    void timeLeftReport();
    void timeOut();
    void timeNotices_data();
    void timeNotices();
    void noTimeNoticeOverMessage();
    void playAgainYes();
    void playAgainNo();
    void letterKeyMovesToAnswer();
};

void TestGame::startShowsFirstWord() {
    Play play("stop\n");
    QVERIFY(play.start(1, 1));
    QVERIFY(play.view.gameShown && !play.view.optionsShown && play.view.clock);
    QCOMPARE(play.view.scrambled, play.state.scrambledWord);
    QCOMPARE(play.view.focus, Box::Scrambled);
    QCOMPARE(play.view.timeShown, 60);
    QCOMPARE(play.view.goalShown, 10);
}

void TestGame::acceptedAnswer() {
    Play play("stop\n");
    QVERIFY(play.start());
    // The focus starts in the answer box so that finding it on the scrambled letters later proves
    // the game moved it.
    play.view.focus = Box::Answer;
    play.answer("stop");
    // Only the first three entries are compared. The scrambled word is read after the turn, so it
    // is the newly dealt one, and the log shows that the deal follows the message.
    QCOMPARE(play.log.mid(0, 3), QStringList({"sound bell.wav", "message correct: that is correct",
                                              "shows " + play.state.scrambledWord}));
    QCOMPARE(int(play.state.solved), 1);
    QCOMPARE(play.view.answer, QString());
    QCOMPARE(play.view.focus, Box::Scrambled);
    QVERIFY(play.view.clock);
    QCOMPARE(play.view.solvedShown, 1);
    QVERIFY(play.clockOffForEveryMessage());
}

// Any word of the loaded list counts, whatever letters were dealt.
void TestGame::otherListWordAccepted() {
    Play play("stop\nemus\n");
    QVERIFY(play.start());
    // Either word may be dealt first, so the test answers with the one that was not.
    play.answer(play.state.currentWord == "stop" ? "emus" : "stop");
    QCOMPARE(int(play.state.solved), 1);
    QCOMPARE(play.messages.shown.first().text, QString("that is correct"));
}

// The match is exact: case is not folded, spaces are not trimmed and a prefix is not enough. No
// row can equal the letters shown, since each differs from them in case or length, so none is
// ignored as a copy.
void TestGame::nearMissIsWrong_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("case differs") << "Stop";
    QTest::newRow("trailing space") << "stop ";
    QTest::newRow("leading space") << " stop";
    QTest::newRow("prefix") << "sto";
}

void TestGame::nearMissIsWrong() {
    QFETCH(QString, answer);
    Play play("stop\n");
    QVERIFY(play.start());
    play.answer(answer);
    QCOMPARE(int(play.state.solved), 0);
    QCOMPARE(int(play.state.chances), 2);
    QCOMPARE(play.log.first(), QString("sound wrong.wav"));
}

void TestGame::threeWrongTries() {
    Play play("stop\n");
    QVERIFY(play.start());

    // No anagram of "stop": one could be the letters shown, which is ignored.
    play.answer("spat");
    QCOMPARE(play.messages.shown.last().text,
             QString("Sorry.  that's wrong.  You have 2chances left."));
    QCOMPARE(play.messages.shown.last().title, QString("wrong"));
    QCOMPARE(play.view.answer, QString());
    QCOMPARE(play.view.focus, Box::Scrambled);
    QCOMPARE(play.view.caret, 0);
    QVERIFY(play.view.clock);

    // Again no anagram, as "plot" has an l. This second miss takes the tries from 2 to 1 and has
    // its own wording and title.
    play.answer("plot");
    QCOMPARE(play.messages.shown.last().text,
             QString("Sorry. that's wrong.  You only have one chance left."));
    QCOMPARE(play.messages.shown.last().title, QString("Wrong"));
    QCOMPARE(int(play.state.chances), 1);

    // Clears away the first two misses so that the first three entries belong to the third one,
    // which reveals the word and deals the next.
    play.log.clear();
    play.answer("stab");
    QCOMPARE(play.log.mid(0, 3), QStringList({"sound wrong.wav",
                                              "message wrong: Sorry.  that's wrong.  The correct "
                                              "anser is stop",
                                              "shows " + play.state.scrambledWord}));
    QCOMPARE(int(play.state.chances), 3); // a new word, with three tries
    QCOMPARE(int(play.state.solved), 0);  // the missed word does not count
    QCOMPARE(play.messages.shown.size(), 3);
    QVERIFY(play.view.clock);
    QVERIFY(play.clockOffForEveryMessage());
}

void TestGame::emptyAnswerChangesNothing() {
    Play play("stop\n");
    QVERIFY(play.start());
    play.answer("");
    QVERIFY(play.log.isEmpty());
    QVERIFY(play.view.clock);
    QCOMPARE(int(play.state.chances), 3);
}

// Typing the letters exactly as shown uses no try and says nothing.
void TestGame::copyOfShownLettersIgnored() {
    Play play("stop\n");
    // A shuffle can leave the word as it was, and then the copy would be a right answer. The game
    // is started again, up to 100 times, until the letters differ; the check after the loop stops
    // the test if they never do. Each start empties the log, so repeats leave no trace.
    for (int i = 0; i < 100 && play.state.scrambledWord == play.state.currentWord; ++i)
        QVERIFY(play.start());
    QVERIFY(play.state.scrambledWord != play.state.currentWord);
    play.view.focus = Box::Answer;
    play.answer(play.view.scrambled);
    QVERIFY(play.log.isEmpty());
    QCOMPARE(play.view.answer, QString());
    QCOMPARE(play.view.focus, Box::Scrambled);
    QCOMPARE(int(play.state.chances), 3);
    QVERIFY(play.view.clock);
}

// When the shuffle leaves the word as it was, typing the word must still
// count, not be ignored as a copy of the shown letters.
void TestGame::unchangedShuffleAccepted() {
    // With four equal letters any shuffle gives the same word, so this case does not depend on
    // chance.
    Play play("aaaa\n");
    QVERIFY(play.start());
    QCOMPARE(play.view.scrambled, QString("aaaa"));
    play.answer("aaaa");
    QCOMPARE(int(play.state.solved), 1);
}

void TestGame::goalDealsOnceMoreThenWins() {
    Play play("stop\n");
    QVERIFY(play.start(0, 9)); // 5 words, 5 minutes
    for (int i = 0; i < 4; ++i)
        play.answer("stop");
    // Set directly instead of ticking 225 times down from 300. 75 seconds must be reported as 1
    // minute and 15 seconds.
    play.state.timeLeft = 75;
    play.log.clear();
    play.answer("stop");
    // The whole log is compared, so an extra or misplaced event fails too. The winning answer is
    // handled like any other first, including the deal of a next word, and only then does the win
    // follow. No reply is scripted for the question, and the game then ends as it does after No.
    QCOMPARE(play.log, QStringList({
                           "sound bell.wav",
                           "message correct: that is correct",
                           "shows " + play.state.scrambledWord,
                           "sound win.wav",
                           "message Done: good job!  you win!",
                           "message results: you had 1 minute, and 15 second/s left",
                           "message Play again?: Do you want to play again?",
                           "message Thanks for Playing: Thanks for Playing Zembra Dazod.  Visit "
                           "zembra-dazod.example for more great  games!",
                           "end",
                       }));
    QVERIFY(!play.view.clock);
    QVERIFY(play.clockOffForEveryMessage());
}

// The rows sit on both sides of the minute marks, such as 59, 60 and 61, because seconds alone,
// whole minutes and mixed times are worded differently. Titles are compared exactly, including
// their case.
void TestGame::timeLeftReport_data() {
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title"); // empty: no report at all
    QTest::newRow("1") << 1 << "You had1 seconds left."
                       << "results";
    QTest::newRow("45") << 45 << "You had45 seconds left."
                        << "results";
    QTest::newRow("59") << 59 << "You had59 seconds left."
                        << "results";
    QTest::newRow("60") << 60 << "You had 1 minute left"
                        << "Results";
    QTest::newRow("61") << 61 << "you had 1 minute, and 1 second/s left"
                        << "results";
    QTest::newRow("75") << 75 << "you had 1 minute, and 15 second/s left"
                        << "results";
    QTest::newRow("119") << 119 << "you had 1 minute, and 59 second/s left"
                         << "results";
    QTest::newRow("120") << 120 << "You had 2 minutes left"
                         << "Results";
    QTest::newRow("121") << 121 << "you had 2 minutes, and 1 second/s left"
                         << "results";
    QTest::newRow("180") << 180 << "You had 3 minutes left"
                         << "Results";
    QTest::newRow("181") << 181 << "you had 3 minutes, and 1 second/s left"
                         << "results";
    QTest::newRow("240") << 240 << "You had 4 minutes left"
                         << "Results";
    QTest::newRow("250") << 250 << "you had 4 minutes, and 10 second/s left"
                         << "Results";
    QTest::newRow("299") << 299 << "you had 4 minutes, and 59 second/s left"
                         << "Results";
    // 300 is the full time of position 9, so no time has been used and the question follows the
    // win directly.
    QTest::newRow("300") << 300 << ""
                         << "";
}

void TestGame::timeLeftReport() {
    QFETCH(int, t);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Play play("stop\n");
    QVERIFY(play.start(0, 9));
    // One short of the goal of 5, so a single right answer wins.
    play.state.solved = 4;
    play.state.timeLeft = t;
    play.answer("stop");
    QStringList expected{"good job!  you win!"};
    if (!title.isEmpty())
        expected << text;
    expected << "Do you want to play again?";
    QStringList texts;
    // Entry 0 is "that is correct" and is skipped. With a report three messages are taken, without
    // one two, so a report that should not be there would stand in the question's place and fail.
    // The farewell after the question is left out.
    for (const Shown& s : play.messages.shown.mid(1, expected.size()))
        texts << s.text;
    QCOMPARE(texts, expected);
    // Entry 2 is the report, after the correct and win messages.
    if (!title.isEmpty())
        QCOMPARE(play.messages.shown[2].title, title);
}

void TestGame::timeOut() {
    Play play("stop\n");
    QVERIFY(play.start(0, 0)); // 30 seconds
    // Three right answers stay below the goal of 5, so the game goes on, and they give the 3 in
    // the result message. They take no time: 29 ticks later 1 second is left.
    for (int i = 0; i < 3; ++i)
        play.answer("stop");
    play.log.clear();
    for (int i = 0; i < 29; ++i)
        play.game.tick();
    // The notices at 10 and 5 seconds have come by now, but they go to view.announced and not to
    // the log, so it is still empty.
    QVERIFY(play.log.isEmpty());
    QCOMPARE(play.view.timeShown, 1);
    QVERIFY(play.view.clock);

    // With Yes scripted, the log must stop at the question, with no farewell and no end.
    play.messages.answers = {MessageResult::Yes};
    play.game.tick();
    QCOMPARE(play.log, QStringList({
                           "sound timeup.wav",
                           "message Game Over: you lose!  You ran out of time.  The correct answer "
                           "was:  stop!",
                           "message results: You were able to get 3word/s CORRECT>",
                           "message Play again?: Do you want to play again?",
                       }));
    QVERIFY(!play.view.clock);
    QVERIFY(play.clockOffForEveryMessage());
}

// The ticks column is the starting time less the time in the row's name: 1 minute at 30 takes 30
// ticks, at 1 it takes 59.
void TestGame::timeNotices_data() {
    QTest::addColumn<int>("timePosition");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("heard");
    // A game never starts with a notice of the time it starts with.
    QTest::newRow("30 s, at start") << 0 << 0 << QStringList();
    QTest::newRow("30 s, at 29") << 0 << 1 << QStringList();
    QTest::newRow("30 s, at 10") << 0 << 20 << QStringList({"10 seconds left"});
    QTest::newRow("1 min, at 31") << 1 << 29 << QStringList();
    QTest::newRow("1 min, at 30") << 1 << 30 << QStringList({"30 seconds left"});
    QTest::newRow("1 min, at 1") << 1 << 59
                                 << QStringList(
                                        {"30 seconds left", "10 seconds left", "5 seconds left"});
}

// The seconds at which a player who cannot see the clock is told the time.
void TestGame::timeNotices() {
    QFETCH(int, timePosition);
    QFETCH(int, ticks);
    QFETCH(QStringList, heard);
    Play play("stop\n");
    QVERIFY(play.start(0, timePosition));
    for (int i = 0; i < ticks; ++i)
        play.game.tick();
    // Comparing the whole list also catches a notice that is repeated or comes at another second.
    QCOMPARE(play.view.announced, heard);
}

// The clock is off while a message is open; were a tick to come all the same,
// the notice must not talk over the message. The next game, of 30 seconds,
// starts with no notice either.
void TestGame::noTimeNoticeOverMessage() {
    Play play("stop\n");
    QVERIFY(play.start(0, 0));
    // 19 ticks bring 30 down to 11, so the next one lands on 10, a second that has a notice.
    for (int i = 0; i < 19; ++i)
        play.game.tick();
    // The tick runs inside the message that the wrong answer "x" opens. The time still goes down
    // to 10, but the notice is dropped, not put off: it does not turn up in the later checks
    // either.
    play.messages.whileOpen = [&play] { play.game.tick(); }; // to 10
    play.answer("x");
    // Taken out again so that later messages, such as those at the time-out, do not tick the game
    // from within.
    play.messages.whileOpen = [] {};
    QCOMPARE(int(play.state.timeLeft), 10);
    QCOMPARE(play.view.announced, QStringList());
    for (int i = 0; i < 5; ++i)
        play.game.tick();
    QCOMPARE(play.view.announced, QStringList({"5 seconds left"}));

    play.messages.answers = {MessageResult::Yes};
    // The last five ticks run the time out, and the scripted Yes leaves the game ready to be
    // started again.
    for (int i = 0; i < 5; ++i)
        play.game.tick();
    QVERIFY(play.start(0, 0));
    // The entry is left over from the first game. A notice at the new start, at 30 seconds, would
    // appear as a second one.
    QCOMPARE(play.view.announced, QStringList({"5 seconds left"}));
}

void TestGame::playAgainYes() {
    Play play("stop\n");
    QVERIFY(play.start());
    play.messages.answers = {MessageResult::Yes};
    // Thirty ticks use up the 30 seconds of the default start, so the game ends by time-out
    // without any answer.
    for (int i = 0; i < 30; ++i)
        play.game.tick();
    QVERIFY(!play.view.gameShown);
    QVERIFY(play.view.optionsShown);
    QVERIFY(!play.view.clock);
    QVERIFY(!play.view.ended);
    // The question being the last message shows that Yes brings no farewell.
    QCOMPARE(play.messages.shown.last().kind, MessageKind::YesNo);
    QCOMPARE(play.messages.shown.last().title, QString("Play again?"));

    // The next start plays a fresh game.
    QVERIFY(play.start());
    QCOMPARE(int(play.state.timeLeft), 30);
    QCOMPARE(int(play.state.solved), 0);
    QVERIFY(play.view.gameShown && play.view.clock);
}

void TestGame::playAgainNo() {
    Play play("stop\n");
    QVERIFY(play.start());
    play.messages.answers = {MessageResult::No};
    for (int i = 0; i < 30; ++i)
        play.game.tick();
    // The time-out messages come first, so only the last two entries are compared.
    QCOMPARE(play.log.mid(play.log.size() - 2),
             QStringList({"message Thanks for Playing: Thanks for Playing Zembra Dazod.  Visit "
                          "zembra-dazod.example for more great  games!",
                          "end"}));
}

void TestGame::letterKeyMovesToAnswer() {
    Play play("stop\n");
    QVERIFY(play.start());
    // Old text shows that the letter replaces the answer instead of being added to it: "xyz"
    // becomes "t", in lower case, with the caret after it at 1.
    play.view.answer = "xyz";
    QVERIFY(play.game.scrambledKeyDown(Qt::Key_T));
    QCOMPARE(play.view.answer, QString("t"));
    QCOMPARE(play.view.focus, Box::Answer);
    QCOMPARE(play.view.caret, 1);
    // A digit and Return are refused with false and leave the answer as it was.
    QVERIFY(!play.game.scrambledKeyDown(Qt::Key_5));
    QVERIFY(!play.game.scrambledKeyDown(Qt::Key_Return));
    QCOMPARE(play.view.answer, QString("t"));
}

// Runs the tests on a QCoreApplication, without a GUI, which is enough as the view is a fake. The
// include after it is needed because a class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
