// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the word-list reader and the start of a game: how fields are split,
// that words are stored exactly as read, and that a list that cannot be used
// is reported (file and cause) without ending the program or spoiling the
// next start.
#include "badlists.h"
#include "declarations.h"
#include "fakes.h"

#include <QTest>

namespace {

QStringList stored(const Declarations& d) {
    return d.dazod.mid(1, d.wordCount);
}

} // namespace

class TestWordList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fields_data();
    void fields();
    void exactlyCapacityLoads();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void failedStartLeavesGameIntact();
    void emptyListDealsEmptyWord();
    void nonAsciiByteDecodedWithoutHarm();
    void charsetIsHonoured();
    void shorterReloadLeavesNoOldWord();
    void everyStartReloads();
    void shippedListsLoad();
};

void TestWordList::fields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty file") << QByteArray("") << QStringList();
    QTest::newRow("one line end") << QByteArray("\n") << QStringList({""});
    QTest::newRow("no line end after last")
        << QByteArray("cat\ndog") << QStringList({"cat", "dog"});
    QTest::newRow("final line end adds nothing")
        << QByteArray("cat\ndog\n") << QStringList({"cat", "dog"});
    QTest::newRow("blank line inside")
        << QByteArray("cat\n\ndog\n") << QStringList({"cat", "", "dog"});
    QTest::newRow("CRLF") << QByteArray("cat\r\ndog\r\n") << QStringList({"cat", "dog"});
    QTest::newRow("CR") << QByteArray("cat\rdog\r") << QStringList({"cat", "dog"});
    QTest::newRow("blank CRLF line")
        << QByteArray("cat\r\n\r\ndog") << QStringList({"cat", "", "dog"});
    QTest::newRow("commas") << QByteArray("cat,dog,,emu\n")
                            << QStringList({"cat", "dog", "", "emu"});
    QTest::newRow("leading spaces skipped")
        << QByteArray("  cat\n dog") << QStringList({"cat", "dog"});
    QTest::newRow("quoted with comma")
        << QByteArray("\"ice, cream\"\ncat") << QStringList({"ice, cream", "cat"});
    QTest::newRow("quoted keeps spaces") << QByteArray("\"  cat\"") << QStringList({"  cat"});
    QTest::newRow("unterminated quote stops at line end")
        << QByteArray("\"cat\ndog\n") << QStringList({"cat", "dog"});
    QTest::newRow("case and inner spaces kept")
        << QByteArray("Cat\nice cream \n") << QStringList({"Cat", "ice cream "});
    QTest::newRow("markup is just text") << QByteArray("<b>x</b>\n") << QStringList({"<b>x</b>"});
}

void TestWordList::fields() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    ListFolder lists(bytes);
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    QCOMPARE(stored(d), words);
    QCOMPARE(int(d.wordCount), words.size());
}

void TestWordList::exactlyCapacityLoads() {
    ListFolder lists(numberedWords(10000));
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    QCOMPARE(int(d.wordCount), 10000);
    QCOMPARE(d.dazod[1], QString("w1"));
    QCOMPARE(d.dazod[10000], QString("w10000"));
}

void TestWordList::unusableFileIsReported_data() {
    addBadListRows();
}

void TestWordList::unusableFileIsReported() {
    QFETCH(int, row);
    const BadList& bad = badLists()[row];
    const ListFolder lists(QByteArray{});
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    std::optional<ListError> error;
    {
        const Placed placed = bad.make(lists);
        QVERIFY(placed);
        const WithoutReadingAnyFile asAnyUser;
        error = d.startGame(0, 0, 0);
    }
    QVERIFY(error);
    QCOMPARE(error->file, lists.file());
    // The file as the player's system writes it: with backslashes on Windows.
    const QString message = error->message();
    QVERIFY2(message.contains(QDir::toNativeSeparators(lists.file())), qPrintable(message));
    QVERIFY2(message.contains(bad.cause), qPrintable(message));
}

// A failed start must not clobber a list that loaded before, and the next
// start with a good file must play normally.
void TestWordList::failedStartLeavesGameIntact() {
    ListFolder lists("cat\ndog\n");
    lists.write("5.dat", numberedWords(10001));
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    QVERIFY(d.startGame(1, 0, 0));
    QCOMPARE(stored(d), QStringList({"cat", "dog"}));
    QVERIFY(!d.startGame(0, 1, 1));
    QCOMPARE(int(d.wordCount), 2);
    QCOMPARE(int(d.solved), 0);
}

void TestWordList::emptyListDealsEmptyWord() {
    ListFolder lists("");
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    QCOMPARE(int(d.wordCount), 0);
    d.dealWord();
    QCOMPARE(int(d.pickIndex), 1);
    QCOMPARE(d.currentWord, QString());
    QCOMPARE(d.scrambledWord, QString());
}

void TestWordList::nonAsciiByteDecodedWithoutHarm() {
    ListFolder lists("caf\xe9\nt\xc3\xa9\nok\n");
    WordList list;
    QVERIFY(!readWordList(lists.file(), 10, list, "UTF-8"));
    const auto& words = list.words;
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[0], QStringView(u"caf\uFFFD").toString());
    QCOMPARE(words[1], QStringView(u"t\u00e9").toString());
    QCOMPARE(words[2], QString("ok"));
}

void TestWordList::charsetIsHonoured() {
    ListFolder lists("caf\xe9\n");
    WordList list;
    QVERIFY(!readWordList(lists.file(), 10, list, "ISO-8859-1"));
    const auto& words = list.words;
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0], QStringView(u"caf\u00e9").toString());
}

// After a long list, a short one must leave no old word where a deal or the
// answer scan could find it.
void TestWordList::shorterReloadLeavesNoOldWord() {
    ListFolder lists(numberedWords(9000));
    lists.write("5.dat", "");
    lists.write("6.dat", "one\n");
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    QVERIFY(!d.startGame(2, 0, 0));
    QCOMPARE(stored(d), QStringList({"one"}));
    QVERIFY(!d.startGame(1, 0, 0));
    for (qsizetype i = 1; i < d.dazod.size(); ++i)
        QVERIFY(d.dazod[i].isEmpty());
}

// A reload writes over the store's entries in place; the word dealt before
// must keep its text.
void TestWordList::everyStartReloads() {
    ListFolder lists("cat\n");
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(0, 0, 0));
    d.dealWord();
    lists.write("dog\nemu\n");
    QVERIFY(!d.startGame(0, 0, 0));
    QCOMPARE(stored(d), QStringList({"dog", "emu"}));
    QCOMPARE(d.currentWord, QString("cat"));
}

// The lists we ship: each loads, holds only lowercase words of its length.
void TestWordList::shippedListsLoad() {
    Declarations d(QStringLiteral(ZD_LISTS_DIR), steppingClock(), "UTF-8");
    for (int position = 0; position < 7; ++position) {
        QVERIFY2(!d.startGame(position, 0, 0), qPrintable(d.listFile));
        QVERIFY(d.wordCount > 1000);
        for (const QString& word : stored(d)) {
            QCOMPARE(word.size(), position + 4);
            for (QChar c : word)
                QVERIFY2(c >= u'a' && c <= u'z', qPrintable(word));
        }
    }
}

QTEST_GUILESS_MAIN(TestWordList)
#include "test_wordlist.moc"
