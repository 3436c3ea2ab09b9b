// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the desktop's word lists: a list file that cannot be used is
// reported by its whole path and the cause; a list's bytes are read in the
// charset the platform names, so that a player's accented words load,
// scramble and compare letter by letter; and the lists we ship load.
#include "badlists.h"
#include "declarations.h"
#include "listfiles.h"
#include "qtfixtures.h"

#include <QDir>
#include <QTest>

#include <algorithm>

namespace {

QStringList stored(const Declarations& d) {
    return qtList(std::vector<std::u32string>(d.dazod.begin() + 1,
                                              d.dazod.begin() + 1 + std::int16_t(d.wordCount)));
}

// One game's state on a lists folder of its own, read in `charset`.
struct Lists {
    ListFolder folder;
    ListFiles files{folder.path()};
    Declarations state;

    explicit Lists(const QByteArray& list, const QByteArray& charset = "UTF-8")
        : folder(list)
        , state(files, charsetDecoder(charset), steppingClock()) {}
};

} // namespace

class TestListFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void decoded_data();
    void decoded();
    void accentedWordsPlayWhole_data();
    void accentedWordsPlayWhole();
    void shippedListsLoad();
};

void TestListFiles::unusableFileIsReported_data() {
    addBadListRows();
}

void TestListFiles::unusableFileIsReported() {
    QFETCH(int, row);
    const BadList& bad = badLists()[row];
    Lists lists(QByteArray{});
    std::optional<ListError> error;
    {
        const Placed placed = bad.make(lists.folder);
        QVERIFY(placed);
        const WithoutReadingAnyFile asAnyUser;
        error = lists.state.startGame(0, 0, 0);
    }
    QVERIFY(error);
    // The file as the player's system writes it: with backslashes on Windows.
    QCOMPARE(qt(error->file), QDir::toNativeSeparators(lists.folder.file()));
    const QString message = qt(error->message());
    QVERIFY2(message.contains(QDir::toNativeSeparators(lists.folder.file())), qPrintable(message));
    QVERIFY2(message.contains(bad.cause), qPrintable(message));
}

void TestListFiles::decoded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QStringList>("words");
    // A byte that is no character of the charset is U+FFFD, and harms
    // nothing around it.
    QTest::newRow("UTF-8, a Latin-1 byte and a UTF-8 letter")
        << QByteArray("caf\xe9\nt\xc3\xa9\nok\n") << QByteArray("UTF-8")
        << QStringList(
               {QStringView(u"caf\uFFFD").toString(), QStringView(u"t\u00e9").toString(), "ok"});
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\n") << QByteArray("ISO-8859-1")
                             << QStringList({QStringView(u"caf\u00e9").toString()});
    QTest::newRow("an unknown charset reads as UTF-8")
        << QByteArray("t\xc3\xa9\n") << QByteArray("no-such-charset")
        << QStringList({QStringView(u"t\u00e9").toString()});
}

void TestListFiles::decoded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QFETCH(QStringList, words);
    Lists lists(bytes, charset);
    QVERIFY(!lists.state.startGame(0, 0, 0));
    QCOMPARE(stored(lists.state), words);
}

// A player's own list in the locale's charset: the accented letters are
// letters like any other, dealt, shuffled and judged whole, and a letter
// outside the 16-bit range is one letter too, never split in two.
void TestListFiles::accentedWordsPlayWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("word");
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9\n") << QByteArray("UTF-8")
                           << QStringView(u"\u00e9t\u00e9").toString();
    QTest::newRow("Latin-1") << QByteArray("\xe9t\xe9\n") << QByteArray("ISO-8859-1")
                             << QStringView(u"\u00e9t\u00e9").toString();
    QTest::newRow("beyond 16 bits") << QByteArray("a\xf0\x9d\x84\x9e\x62\n") << QByteArray("UTF-8")
                                    << QString::fromUtf8("a\xf0\x9d\x84\x9e\x62");
}

void TestListFiles::accentedWordsPlayWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QFETCH(QString, word);
    Lists lists(bytes, charset);
    Declarations& d = lists.state;
    QVERIFY(!d.startGame(0, 0, 0));
    const std::u32string letters = word.toStdU32String();
    for (int deal = 0; deal < 20; ++deal) {
        d.dealWord();
        QCOMPARE(qt(d.currentWord), word);
        QCOMPARE(d.scrambledWord.size(), letters.size());
        QVERIFY(sameLetters(d.scrambledWord, letters));
    }
    QVERIFY(d.inList(letters));
}

// The lists we ship: each loads, holds only lowercase words of its length.
void TestListFiles::shippedListsLoad() {
    ListFiles files(QStringLiteral(ZD_LISTS_DIR));
    Declarations d(files, charsetDecoder("UTF-8"), steppingClock());
    for (int position = 0; position < 7; ++position) {
        QVERIFY2(!d.startGame(position, 0, 0), qPrintable(qt(d.listFile)));
        QVERIFY(d.wordCount > 1000);
        for (const QString& word : stored(d)) {
            QCOMPARE(word.size(), position + 4);
            for (QChar c : word)
                QVERIFY2(c >= u'a' && c <= u'z', qPrintable(word));
        }
    }
}

QTEST_GUILESS_MAIN(TestListFiles)
#include "test_listfiles.moc"
