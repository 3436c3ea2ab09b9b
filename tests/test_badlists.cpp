// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the start of a game against bad list files, through the real
// windows: each file either loads, its words stored as read and shown as
// plain text, or gives a message that names the file and the cause while the
// options window stays usable, so that a good list then plays.
#include "session.h"

#include <QDir>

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

QByteArray manyWords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "word\n";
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
    void start_data();
    void start();
};

void TestBadLists::start_data() {
    QTest::addColumn<QByteArray>("bytes");  // null: no file at all
    QTest::addColumn<QString>("cause");     // empty: the list loads
    QTest::addColumn<QStringList>("words"); // what a loaded list holds, when known

    const QStringList any{"(any)"};
    QTest::newRow("missing") << QByteArray() << "does not exist" << QStringList();
    QTest::newRow("a folder") << QByteArray("folder") << "is a folder" << QStringList();
    QTest::newRow("10,001 words") << manyWords(10001) << "more than 10000 words" << QStringList();
    QTest::newRow("empty") << QByteArray("") << "" << QStringList();
    QTest::newRow("only blank lines") << QByteArray("\n\n\n") << "" << QStringList({"", "", ""});
    QTest::newRow("NUL bytes") << QByteArray("ca\0t\ndog\n", 8) << ""
                               << QStringList({QString::fromUtf8("ca\0t", 4), "dog"});
    QTest::newRow("invalid UTF-8")
        << QByteArray("\xc3\x28x\n") << "" << QStringList({QStringView(u"\uFFFD(x").toString()});
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9\n") << ""
                                  << QStringList({QStringView(u"caf\uFFFD").toString()});
    QTest::newRow("unterminated quote")
        << QByteArray("\"open\nok\n") << "" << QStringList({"open", "ok"});
    QTest::newRow("markup") << QByteArray("<b>x</b>\n") << "" << QStringList({"<b>x</b>"});
    QTest::newRow("a 2 MiB word") << QByteArray(2 << 20, 'a') << "longer than 1000 letters"
                                  << QStringList();
    QTest::newRow("64 MiB single line")
        << QByteArray(64 << 20, 'a') << "larger than 48 MiB" << QStringList();
    // Fields of random bytes average 85 characters: these load.
    QTest::newRow("binary garbage") << garbage(1 << 16) << "" << any;
}

void TestBadLists::start() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    QFETCH(QStringList, words);

    Session s(QByteArray{});
    const QString file = s.lists.file();
    if (bytes == "folder")
        QVERIFY(QDir(s.lists.path()).mkdir("4.dat"));
    else if (!bytes.isNull())
        s.lists.write(bytes);

    s.list("cmbLength")->setFocus();
    const bool started = s.startWithEnter();

    if (cause.isEmpty()) {
        QVERIFY(started);
        QVERIFY(s.messages.shown.isEmpty());
        if (words != QStringList{"(any)"})
            QCOMPARE(s.state.dazod.mid(1, s.state.wordCount), words);
        QCOMPARE(sorted(s.box("txtScrambled")->text()), sorted(s.state.currentWord));
        s.box("txtAnswer")->setText("zzzz");
        QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
        QVERIFY(s.messages.shown.last().text.startsWith("Sorry."));
        return;
    }

    QVERIFY(!started);
    QCOMPARE(s.messages.shown.size(), 1);
    QVERIFY2(s.messages.shown[0].text.contains(file), qPrintable(s.messages.shown[0].text));
    QVERIFY2(s.messages.shown[0].text.contains(cause), qPrintable(s.messages.shown[0].text));
    QVERIFY(s.options.isVisible());

    // Still usable: mend the list and the next start plays.
    if (bytes == "folder")
        QVERIFY(QDir(s.lists.path()).rmdir("4.dat"));
    s.lists.write("stop\n");
    s.list("cmbLength")->setFocus();
    QVERIFY(s.startWithEnter());
    s.box("txtAnswer")->setText("stop");
    QTest::keyClick(s.box("txtAnswer"), Qt::Key_Return);
    QCOMPARE(s.messages.shown.last().text, QString("that is correct"));
}

QTEST_MAIN(TestBadLists)
#include "test_badlists.moc"
