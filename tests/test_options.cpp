// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the option tables: the texts the lists show and the values each
// position gives, including positions that have no row.
#include "declarations.h"
#include "fakes.h"
#include "options.h"

#include <QTest>

class TestOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryTexts();
    void lookups_data();
    void lookups();
    void positionWithoutRowKeepsField();
    void largestValuesAreTheLastRows();
};

void TestOptions::entryTexts() {
    QCOMPARE(options::categoryEntries(),
             QStringList({"4 letters", "5 letters", "6 letters", "7 letters", "8 letters",
                          "9 letters", "10 letters"}));
    QCOMPARE(options::numberEntries(),
             QStringList({"5 words", "10 words", "15 words", "20 words", "25 words", "30 words",
                          "35 words", "40 words", "45 words", "50 words"}));
    QCOMPARE(options::timeEntries(),
             QStringList({"30 Seconds", "1 Minute", "1 Minute 30 Seconds", "2 Minutes",
                          "2 Minutes 30 Seconds", "3 Minutes", "3 Minutes 30 Seconds", "4 Minutes",
                          "4 Minutes 30 seconds", "5 Minutes"}));
}

void TestOptions::lookups_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("seconds");
    // -1 marks "no row".
    QTest::newRow("first") << 0 << "4.dat" << 5 << 30;
    QTest::newRow("second") << 1 << "5.dat" << 10 << 60;
    QTest::newRow("4") << 4 << "8.dat" << 25 << 150;
    QTest::newRow("last category") << 6 << "10.dat" << 35 << 210;
    QTest::newRow("8") << 8 << "" << 45 << 270;
    QTest::newRow("last") << 9 << "" << 50 << 300;
    QTest::newRow("past the end") << 10 << "" << -1 << -1;
    QTest::newRow("nothing selected") << -1 << "" << -1 << -1;
}

void TestOptions::lookups() {
    QFETCH(int, position);
    QFETCH(QString, file);
    QFETCH(int, goal);
    QFETCH(int, seconds);
    QCOMPARE(options::categoryFile(position).value_or(QString()), file);
    QCOMPARE(options::goalFor(position).has_value() ? *options::goalFor(position) : -1, goal);
    QCOMPARE(options::secondsFor(position).has_value() ? *options::secondsFor(position) : -1,
             seconds);
}

// A position with no row must leave the previous value in place, not zero it.
void TestOptions::positionWithoutRowKeepsField() {
    const ListFolder lists("word\n");
    lists.write("10.dat", "word\n");
    Declarations d(lists.path(), steppingClock(), "UTF-8");
    QVERIFY(!d.startGame(6, 9, 9));
    QVERIFY(!d.startGame(-1, -1, 10));
    QCOMPARE(d.listFile, QString("10.dat"));
    QCOMPARE(int(d.goal), 50);
    QCOMPARE(int(d.timeLeft), 300);
}

// The game window is made to hold the largest values whole: they must be
// those of the tables' last rows, whatever rows are added.
void TestOptions::largestValuesAreTheLastRows() {
    const auto last = [](const QStringList& entries) { return int(entries.size()) - 1; };
    QCOMPARE(options::categoryFile(last(options::categoryEntries())),
             QStringLiteral("%1.dat").arg(options::longestWord()));
    QCOMPARE(int(*options::goalFor(last(options::numberEntries()))), options::largestGoal());
    QCOMPARE(int(*options::secondsFor(last(options::timeEntries()))), options::longestSeconds());
    QCOMPARE(options::longestWord(), 10);
    QCOMPARE(options::largestGoal(), 50);
    QCOMPARE(options::longestSeconds(), 300);
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
