// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the two windows as the player meets them, offscreen: the lists and
// their selections, Enter pressing the default button from every control, the
// first letter moving into the answer box, windows that must not close, and
// closing the options window ending the program. A list that cannot be used
// is test_badlists' to guard.
#include "options.h"
#include "session.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the options and game windows with synthetic keys and clicks, then compares the widgets
// with the state the game keeps. Test bodies build their own Session, so selections, focus and
// messages don't carry over from one test or data row to the next. Tests that need the game window
// first call startWithEnter and verify its result before using game(), box() or clock(). QTest
// calls each _data function to fill a table, then runs the body of the same name once per row.
class TestForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsFilledInTableOrder();
    void tabOrder();
    void enterStartsDefaultGame_data();
    void enterStartsDefaultGame();
    void enterAnswers_data();
    void enterAnswers();
    void letterKeys_data();
    void letterKeys();
    void letterAfterClickingBack();
    void secondGameClearsBoxes();
    void pausedClockKeepsItsSecond();
    void windowsRefuseToClose();
    void markupShownLiterally();
    void closingOptionsEndsProgram();
};

void TestForms::listsFilledInTableOrder() {
    Session s;
    // Collects the texts by index, so one comparison covers the count, the order and the wording.
    const auto items = [](QComboBox* c) {
        QStringList texts;
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
        return texts;
    };
    QCOMPARE(items(s.list("cmbLength")), qtList(options::categoryEntries()));
    QCOMPARE(items(s.list("cmbNumber")), qtList(options::numberEntries()));
    QCOMPARE(items(s.list("CmbTime")), qtList(options::timeEntries()));
    for (const char* name : {"cmbLength", "cmbNumber", "CmbTime"}) {
        // Position 0 is the default choice; enterStartsDefaultGame relies on it for its expected
        // values.
        QCOMPARE(s.list(name)->currentIndex(), 0);
        QVERIFY(!s.list(name)->isEditable());
    }
    QCOMPARE(s.options.windowTitle(), QString("set options"));
}

void TestForms::tabOrder() {
    Session s;
    QCOMPARE(QApplication::focusWidget(), s.list("cmbLength"));
    QStringList order;
    // Three lists and a button make four stops, so the fourth Tab must wrap to the length list.
    // Each key goes to whatever holds the focus, so an extra or missing stop changes the order.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"cmbNumber", "CmbTime", "cmdStart", "cmbLength"}));
}

void TestForms::enterStartsDefaultGame_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("length list") << "cmbLength";
    QTest::newRow("number list") << "cmbNumber";
    QTest::newRow("time list") << "CmbTime";
    QTest::newRow("start button") << "cmdStart";
}

void TestForms::enterStartsDefaultGame() {
    QFETCH(QString, control);
    Session s;
    // Looked up as a plain QWidget because the rows mix lists and a button.
    s.options.findChild<QWidget*>(control)->setFocus();
    QVERIFY(s.startWithEnter());
    QVERIFY(!s.options.isVisible());
    QCOMPARE(s.game()->windowTitle(), QString("Game In progress"));
    // These values follow from position 0 in every list: 4.dat, a goal of 5 words and 30 seconds.
    QCOMPARE(qt(s.state.listFile), QString("4.dat"));
    QCOMPARE(int(s.state.goal), 5);
    QCOMPARE(int(s.state.timeLeft), 30);
    QVERIFY(s.clock()->isActive());
    QCOMPARE(s.clock()->interval(), 1000);
    QCOMPARE(s.box("txtScrambled")->text(), qt(s.state.scrambledWord));
    // The application has a focus widget only while one of its windows is active, so the focus is
    // checked after this wait.
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    QCOMPARE(QApplication::focusWidget(), s.box("txtScrambled"));
}

void TestForms::enterAnswers_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("scrambled box") << "txtScrambled";
    QTest::newRow("answer box") << "txtAnswer";
}

void TestForms::enterAnswers() {
    QFETCH(QString, box);
    Session s;
    QVERIFY(s.startWithEnter());
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    // The text must be wrong without being empty or a copy of the shown letters, since those two
    // use no try and show no message. One wrong answer takes the tries from 3 to 2, as the message
    // below says.
    s.box("txtAnswer")->setText("zzzz");
    s.game()->findChild<QWidget*>(box)->setFocus();
    // Only the focus differs between the rows; the answer is read from the answer box either way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(s.messages.shown.size(), 1);
    QCOMPARE(qt(s.messages.shown[0].text),
             QString("Sorry.  that's wrong.  You have 2chances left."));
}

void TestForms::letterKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("answer"); // what the answer box then holds
    // A letter arrives in lower case whatever modifier is held, so Shift+T must give "t".
    QTest::newRow("Shift+T") << int(Qt::Key_T) << int(Qt::ShiftModifier) << "t";
    QTest::newRow("plain a") << int(Qt::Key_A) << int(Qt::NoModifier) << "a";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "z";
    QTest::newRow("Alt+M") << int(Qt::Key_M) << int(Qt::AltModifier) << "m";
    // "keep" is the text letterKeys puts in the box beforehand, so here it means the key changed
    // nothing.
    QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier) << "keep";
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << "keep";
    QTest::newRow("comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << "keep";
}

void TestForms::letterKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, answer);
    Session s;
    QVERIFY(s.startWithEnter());
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    QLineEdit* scrambled = s.box("txtScrambled");
    QLineEdit* answerBox = s.box("txtAnswer");
    answerBox->setText("keep");
    const QString shown = scrambled->text();
    scrambled->setFocus();
    // keyClick sends the text a real keyboard would: "T" for Shift+T.
    QTest::keyClick(scrambled, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(answerBox->text(), answer);
    QCOMPARE(scrambled->text(), shown);
    if (answer != "keep") {
        QCOMPARE(QApplication::focusWidget(), answerBox);
        // The caret must stand after the letter, or the next typed letter would land before it.
        QCOMPARE(answerBox->cursorPosition(), 1);
    } else {
        QCOMPARE(QApplication::focusWidget(), scrambled);
    }
}

void TestForms::letterAfterClickingBack() {
    Session s;
    QVERIFY(s.startWithEnter());
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    QTest::keyClick(s.box("txtScrambled"), Qt::Key_A);
    // Sent to the focused widget, so "abc" comes out only if the first key moved the focus and
    // left the caret behind the "a".
    QTest::keyClicks(QApplication::focusWidget(), "bc");
    QCOMPARE(s.box("txtAnswer")->text(), QString("abc"));
    // After going back, a letter starts a new answer: "q", not "abcq".
    QTest::mouseClick(s.box("txtScrambled"), Qt::LeftButton);
    QTest::keyClick(s.box("txtScrambled"), Qt::Key_Q);
    QCOMPARE(s.box("txtAnswer")->text(), QString("q"));
}

void TestForms::secondGameClearsBoxes() {
    Session s;
    // Positions other than 0, so the later checks can tell a kept selection from a reset one.
    s.list("cmbNumber")->setCurrentIndex(2);
    s.list("CmbTime")->setCurrentIndex(3);
    s.list("cmbLength")->setFocus();
    QVERIFY(s.startWithEnter());
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    // Yes to playing again brings the options window back; No would end the program.
    s.messages.answers = {MessageResult::Yes};
    // Fifteen accepted answers reach the goal chosen at position 2. The text is set each round
    // because an accepted answer empties the box.
    for (int i = 0; i < 15; ++i) {
        s.box("txtAnswer")->setText("stop");
        QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
    }
    QCOMPARE(qt(s.messages.shown.back().text), QString("Do you want to play again?"));
    QVERIFY(!s.game()->isVisible());
    QVERIFY(s.options.isVisible());
    QVERIFY(!s.clock()->isActive());
    QCOMPARE(s.list("cmbNumber")->currentIndex(), 2);
    QCOMPARE(s.list("CmbTime")->currentIndex(), 3);
    QVERIFY(QTest::qWaitForWindowActive(&s.options));
    QCOMPARE(QApplication::focusWidget(), s.list("cmbLength"));

    // Written while the game window is hidden, so only the second start can clear it.
    s.box("txtAnswer")->setText("left over");
    QVERIFY(s.startWithEnter());
    QCOMPARE(s.box("txtAnswer")->text(), QString());
    QCOMPARE(s.box("txtScrambled")->text(), qt(s.state.scrambledWord));
    QCOMPARE(int(s.state.solved), 0);
}

// A message must not reset the second that was running: resuming continues
// it, and the tick after it is back to whole seconds.
void TestForms::pausedClockKeepsItsSecond() {
    Session s;
    QVERIFY(s.startWithEnter());
    QCOMPARE(s.clock()->interval(), 1000);
    // Lets over 100 ms of the second pass, so the remainder differs clearly from a full second.
    QTRY_VERIFY(s.clock()->remainingTime() < 900);
    s.game()->setClockEnabled(false);
    QCOMPARE(int(s.state.timeLeft), 30); // paused within the first second
    QVERIFY(!s.clock()->isActive());
    s.game()->setClockEnabled(true);
    QVERIFY(s.clock()->isActive());
    // The resumed interval is what was left of the second: paused with 880 ms to go, it is about
    // 880.
    QVERIFY2(s.clock()->interval() > 0 && s.clock()->interval() < 1000,
             qPrintable(QString::number(s.clock()->interval())));
    // The remainder is under a second, so the tick falls well within the two-second limit.
    QTRY_COMPARE_WITH_TIMEOUT(int(s.state.timeLeft), 29, 2000);
    QCOMPARE(s.clock()->interval(), 1000);
}

void TestForms::windowsRefuseToClose() {
    Session s;
    QTest::keyClick(s.list("cmbLength"), Qt::Key_Escape);
    QVERIFY(s.options.isVisible());
    QVERIFY(s.startWithEnter());
    QVERIFY(QTest::qWaitForWindowActive(s.game()));
    // close() returns false when the window ignores the close event.
    QVERIFY(!s.game()->close());
    QVERIFY(s.game()->isVisible());
    QTest::keyClick(s.box("txtAnswer"), Qt::Key_Escape);
    QVERIFY(s.game()->isVisible());
    QVERIFY(s.clock()->isActive());
    const auto flags = s.game()->windowFlags();
    // The test fails if even one of these flags is set.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!(s.options.windowFlags() & Qt::WindowMinMaxButtonsHint));
}

void TestForms::markupShownLiterally() {
    Session s("<b>x</b>\n");
    QVERIFY(s.startWithEnter());
    QString shown = s.box("txtScrambled")->text();
    // The shuffled order is unpredictable, so both sides are sorted; equality then means all eight
    // characters are there, each as often.
    std::sort(shown.begin(), shown.end());
    QString word = "<b>x</b>";
    std::sort(word.begin(), word.end());
    QCOMPARE(shown, word);
}

void TestForms::closingOptionsEndsProgram() {
    Session s;
    QEventLoop loop;
    // The zero timer fires once the loop runs; closing earlier would leave no running loop to end.
    QTimer::singleShot(0, &s.options, [&] { s.options.close(); });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(99); }); // fails the test instead of hanging
    // Quitting the application ends its running event loops with code 0, while the fallback timer
    // gives 99.
    QCOMPARE(loop.exec(), 0);
}

// Supplies main() with a QApplication, which widgets need before they can be created.
QTEST_MAIN(TestForms)
#include "test_forms.moc"
