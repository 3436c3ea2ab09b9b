// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards what a screen reader is given beyond Qt's own accessibility: the
// lists' values, the dealt word as one whole run of text and spelled, the
// clock and score as the status bar of a frame, and the notices the game
// gives it as time runs out. Offscreen, Qt sends no accessibility events; that each change is
// spoken is checked with the real screen reader by orca_test.sh.
#include "accessibility.h"
#include "session.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The objects of `window` that a screen reader sees as notifications.
QList<QAccessibleInterface*> notifications(QWidget* window) {
    QList<QAccessibleInterface*> found;
    for (QObject* child : window->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (QAccessibleInterface* a = child->isWidgetType() ? nullptr : of(child);
            a && a->role() == QAccessible::Notification)
            found << a;
    return found;
}

// The notice last given to the screen reader in `window`, or "" for none.
QString notice(QWidget* window) {
    const auto found = notifications(window);
    return found.isEmpty() ? QString() : found.constFirst()->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsReadTheirValue_data();
    void listsReadTheirValue();
    void listEntryShownIsSelected();
    void dealtWordWholeAndSpelled_data();
    void dealtWordWholeAndSpelled();
    void spelled_data();
    void spelled();
    void clockAndScoreAreStatusBarOfFrame();
    void noticesAreSpoken();
};

void TestAccessibility::listsReadTheirValue_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("length") << "cmbLength"
                            << "category"
                            << "4 letters";
    QTest::newRow("number") << "cmbNumber"
                            << "Number Of Dazod"
                            << "5 words";
    QTest::newRow("time") << "CmbTime"
                          << "Time Limit"
                          << "30 Seconds";
}

// Qt 6.4's combo box gives its value only through a selection interface its
// Linux bridge lacks: Orca read "category combo box." and no value.
void TestAccessibility::listsReadTheirValue() {
    QFETCH(QString, list);
    QFETCH(QString, label);
    QFETCH(QString, value);
    Session s;
    QAccessibleInterface* a = of(s.list(list.toLatin1().constData()));
    QCOMPARE(a->role(), QAccessible::ComboBox);
    QCOMPARE(a->text(QAccessible::Value), value);
    QVERIFY(!s.list(list.toLatin1().constData())->isEditable());
    // From Qt 6.5 the list is Qt's own, which gives its label and value
    // itself (orca_test.sh hears both); the rest is our own interface's.
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
        return;
    QCOMPARE(a->text(QAccessible::Name), label);
    QVERIFY(a->textInterface());
    QCOMPARE(a->textInterface()->text(0, -1), value);
    QVERIFY(a->state().expandable);
    QVERIFY(!a->state().editable);
}

// Orca speaks a change of text only when the text is selected.
// Qt's own list from Qt 6.5 is left to orca_test.sh.
void TestAccessibility::listEntryShownIsSelected() {
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))
        return;
    Session s;
    QComboBox* list = s.list("CmbTime");
    QTest::keyClick(list, Qt::Key_Down);
    QAccessibleTextInterface* text = of(list)->textInterface();
    QCOMPARE(text->text(0, -1), QString("1 Minute"));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 8);
}

void TestAccessibility::dealtWordWholeAndSpelled_data() {
    QTest::addColumn<QString>("word");
    QTest::newRow("four letters") << "aeck";
    QTest::newRow("ten letters, font shrunk to fit") << "memorandum";
}

// Qt's line edit reported an empty attribute run at every offset, and Orca
// read "aec." for "aeck".
void TestAccessibility::dealtWordWholeAndSpelled() {
    QFETCH(QString, word);
    Session s;
    QVERIFY(s.startWithEnter());
    s.game()->setText(GameView::Box::Scrambled, word.toStdU32String());
    QLineEdit* box = s.box("txtScrambled");
    QCOMPARE(box->text(), word);
    QAccessibleInterface* a = of(box);
    QAccessibleTextInterface* text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), word.size());
    QCOMPARE(text->text(0, -1), word);
    for (int offset = 0; offset <= word.size(); ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, word.size());
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), word);
    }
    QCOMPARE(a->text(QAccessible::Description), accessibility::spelled(word));
    QCOMPARE(a->text(QAccessible::Name), QString("Scrambled Word"));
    QVERIFY(a->state().readOnly);
}

void TestAccessibility::spelled_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one") << "a"
                         << "a";
    QTest::newRow("four") << "aeck"
                          << "a, e, c, k";
    QTest::newRow("ten") << "memorandum"
                         << "m, e, m, o, r, a, n, d, u, m";
}

void TestAccessibility::spelled() {
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QCOMPARE(accessibility::spelled(word), letters);
}

// Orca's status-bar command looks for a status bar only inside a frame.
void TestAccessibility::clockAndScoreAreStatusBarOfFrame() {
    Session s;
    QVERIFY(s.startWithEnter());
    QCOMPARE(of(s.game())->role(), QAccessible::Window);
    QCOMPARE(of(s.game())->text(QAccessible::Name), QString("Game In progress"));
    auto* label = s.game()->findChild<QLabel*>("lblProgress");
    QCOMPARE(of(label)->role(), QAccessible::StatusBar);
    QCOMPARE(of(label)->text(QAccessible::Name), QString("Time left 0:30    Solved 0 of 5"));
    QCOMPARE(of(label)->parent()->object(), s.game());
}

// The game window says each notice it is given, through one notification
// object that a screen reader speaks as its name changes.
void TestAccessibility::noticesAreSpoken() {
    Session s;
    QVERIFY(s.startWithEnter());
    QCOMPARE(notice(s.game()), QString());
    for (const QString text : {"30 seconds left", "10 seconds left", "5 seconds left"}) {
        s.game()->announce(text.toStdU32String());
        QCOMPARE(notice(s.game()), text);
    }
    QCOMPARE(notifications(s.game()).size(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
