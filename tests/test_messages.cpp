// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the real message box: the button answered comes back as 1, 6 or 7,
// the title is the one given, there is no icon, and the text is plain text, so
// a list word with markup is shown exactly as typed.
#include "qtmessages.h"

#include <QAbstractButton>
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
};

void TestMessages::answers_data() {
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << false << int(QMessageBox::Ok) << 1;
    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << 6;
    QTest::newRow("No") << true << int(QMessageBox::No) << 7;
}

void TestMessages::answers() {
    QFETCH(bool, yesNo);
    QFETCH(int, button);
    QFETCH(int, result);
    const QString text = "Sorry.  that's wrong.  The correct anser is <b>x</b>";
    QString seenText, seenTitle;
    Qt::TextFormat seenFormat = Qt::AutoText;
    QMessageBox::Icon seenIcon = QMessageBox::Warning;
    int buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenFormat = box->textFormat();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    QtMessages messages;
    QCOMPARE(messages.showMessage(text, "wrong", yesNo ? MessageKind::YesNo : MessageKind::Ok),
             result);
    QCOMPARE(seenText, text);
    QCOMPARE(seenFormat, Qt::PlainText);
    QCOMPARE(seenTitle, QString("wrong"));
    QCOMPARE(seenIcon, QMessageBox::NoIcon);
    QCOMPARE(buttons, yesNo ? 2 : 1);
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
