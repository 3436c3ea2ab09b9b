// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the real message box: the button answered comes back as the result
// Ok, Yes or No, the title is the one given, there is no icon, and the text is plain text, so
// a list word with markup is shown exactly as typed, and it takes no focus,
// so that a screen reader reads it with the title. A question is answered
// only by Yes or No; a stray Escape or the close box leaves it open.
#include "qtmessages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void keys_data();
    void keys();
};

void TestMessages::answers_data() {
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("button");
    QTest::addColumn<MessageResult>("result");
    QTest::newRow("OK") << false << int(QMessageBox::Ok) << MessageResult::Ok;
    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << MessageResult::Yes;
    QTest::newRow("No") << true << int(QMessageBox::No) << MessageResult::No;
}

void TestMessages::answers() {
    QFETCH(bool, yesNo);
    QFETCH(int, button);
    QFETCH(MessageResult, result);
    const QString text = "Sorry.  that's wrong.  The correct anser is <b>x</b>";
    QString seenText, seenTitle;
    Qt::TextFormat seenFormat = Qt::AutoText;
    QMessageBox::Icon seenIcon = QMessageBox::Warning;
    int buttons = 0;
    bool textTakesFocus = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenFormat = box->textFormat();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        for (auto* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                textTakesFocus = QAccessible::queryAccessibleInterface(label)->state().focusable;
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QtMessages messages;
    QCOMPARE(messages.showMessage(text.toStdU32String(), U"wrong",
                                  yesNo ? MessageKind::YesNo : MessageKind::Ok),
             result);
    QCOMPARE(seenText, text);
    QCOMPARE(seenFormat, Qt::PlainText);
    QCOMPARE(seenTitle, QString("wrong"));
    QCOMPARE(seenIcon, QMessageBox::NoIcon);
    QCOMPARE(buttons, yesNo ? 2 : 1);
    QVERIFY(!textTakesFocus);
}

// What each key, or the close box, does to a message: answers it with the
// given result, or leaves it open, after which the test answers it with No so
// that the message returns.
void TestMessages::keys_data() {
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<MessageResult>("result");
    const auto ok = MessageResult::Ok, yes = MessageResult::Yes, no = MessageResult::No;
    QTest::newRow("question, Escape") << true << "Escape" << true << no;
    QTest::newRow("question, close box") << true << "close" << true << no;
    QTest::newRow("question, Enter") << true << "Return" << false << yes;
    QTest::newRow("question, Space") << true << "Space" << false << yes;
    QTest::newRow("question, Y") << true << "Y" << false << yes;
    QTest::newRow("question, N") << true << "N" << false << no;
    QTest::newRow("question, Alt+Y") << true << "Alt+Y" << false << yes;
    QTest::newRow("question, Alt+N") << true << "Alt+N" << false << no;
    QTest::newRow("OK, Escape") << false << "Escape" << false << ok;
    QTest::newRow("OK, close box") << false << "close" << false << ok;
    QTest::newRow("OK, Enter") << false << "Return" << false << ok;
}

void TestMessages::keys() {
    QFETCH(bool, yesNo);
    QFETCH(QString, action);
    QFETCH(bool, staysOpen);
    QFETCH(MessageResult, result);
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        QPointer box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Alt shortcuts reach only the active window.
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box))
            qWarning("the message did not become active");
        if (action == "close") {
            box->close();
        } else {
            const QKeyCombination key = QKeySequence(action)[0];
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), key.key(),
                            key.keyboardModifiers());
        }
        // A button answers after its short click animation; a box left open
        // is given three times that.
        stayedOpen = !QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 300);
        if (stayedOpen)
            box->button(QMessageBox::No)->click();
    });
    QtMessages messages;
    const auto answer = messages.showMessage(U"Do you want to play again?", U"Play again?",
                                             yesNo ? MessageKind::YesNo : MessageKind::Ok);
    QCOMPARE(stayedOpen, staysOpen);
    QCOMPARE(answer, result);
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
