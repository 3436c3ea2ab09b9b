// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the start of a game against bad list files, through the real
// windows: an odd file that loads has its words stored as read and shown as
// plain text; one that cannot be used gives a message that names the file and
// the cause, with the clock not started and the options window still usable,
// so that a mended list then plays.
#include "badlists.h"
#include "session.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <random>

namespace {

QByteArray garbage(qsizetype size) {
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random());
    return bytes;
}

QString sorted(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

class TestBadLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oddListLoads_data();
    void oddListLoads();
    void unusableListRefused_data();
    void unusableListRefused();
};

void TestBadLists::oddListLoads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words"); // what the loaded list holds, when known

    const QStringList any{"(any)"};
    QTest::newRow("empty") << QByteArray("") << QStringList();
    QTest::newRow("only blank lines") << QByteArray("\n\n\n") << QStringList({"", "", ""});
    QTest::newRow("NUL bytes") << QByteArray("ca\0t\ndog\n", 8)
                               << QStringList({QString::fromUtf8("ca\0t", 4), "dog"});
    QTest::newRow("invalid UTF-8")
        << QByteArray("\xc3\x28x\n") << QStringList({QStringView(u"\uFFFD(x").toString()});
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9\n")
                                  << QStringList({QStringView(u"caf\uFFFD").toString()});
    QTest::newRow("unterminated quote")
        << QByteArray("\"open\nok\n") << QStringList({"open", "ok"});
    QTest::newRow("markup") << QByteArray("<b>x</b>\n") << QStringList({"<b>x</b>"});
    // Fields of random bytes average 85 characters: these load.
    QTest::newRow("binary garbage") << garbage(1 << 16) << any;
}

void TestBadLists::oddListLoads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);

    Session s(bytes);
    s.list("cmbLength")->setFocus();
    QVERIFY(s.startWithEnter());
    QVERIFY(s.messages.shown.empty());
    if (words != QStringList{"(any)"})
        QCOMPARE(qtList(std::vector<std::u32string>(s.state.dazod.begin() + 1,
                                                    s.state.dazod.begin() + 1 +
                                                        std::int16_t(s.state.wordCount))),
                 words);
    QCOMPARE(sorted(s.box("txtScrambled")->text()), sorted(qt(s.state.currentWord)));
    s.box("txtAnswer")->setText("zzzz");
    QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
    QVERIFY(qt(s.messages.shown.back().text).startsWith("Sorry."));
}

void TestBadLists::unusableListRefused_data() {
    addBadListRows();
}

void TestBadLists::unusableListRefused() {
    QFETCH(int, row);
    const BadList& bad = badLists()[row];

    Session s(QByteArray{});
    const QString file = s.lists.file();
    s.list("cmbLength")->setFocus();
    {
        const Placed placed = bad.make(s.lists);
        QVERIFY(placed);
        const WithoutReadingAnyFile asAnyUser;
        QVERIFY(!s.startWithEnter());
    }
    QCOMPARE(s.messages.shown.size(), 1);
    const QString shown = qt(s.messages.shown[0].text);
    // The file as the player's system writes it: with backslashes on Windows.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(file)), qPrintable(shown));
    QVERIFY2(shown.contains(bad.cause), qPrintable(shown));
    QVERIFY(s.options.isVisible());
    QVERIFY(!s.clock()->isActive());

    // Still usable: mend the list and the next start plays.
    if (QFileInfo(file).isDir())
        QVERIFY(QDir().rmdir(file));
    else
        QFile::remove(file);
    s.lists.write("stop\n");
    s.list("cmbLength")->setFocus();
    QVERIFY(s.startWithEnter());
    QVERIFY(s.clock()->isActive());
    s.box("txtAnswer")->setText("stop");
    QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
    QCOMPARE(qt(s.messages.shown.back().text), QString("that is correct"));
}

QTEST_MAIN(TestBadLists)
#include "test_badlists.moc"
