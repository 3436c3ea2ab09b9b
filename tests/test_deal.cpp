// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the random draws and the deal: randomRange's bounds and arithmetic,
// that every deal resets the tries, that picks spread over the whole list even
// though the clock reseeds before each one, and that scrambleWord keeps the
// letters and makes every arrangement equally likely.
#include "declarations.h"
#include "fakes.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float largestDraw = 1.0f - 0x1p-24f;

RandomSource::Clock fixedClock(std::uint64_t t) {
    return [t] { return t; };
}

void fillStore(Declarations& d, const QStringList& words) {
    d.setWords(QList<QStringView>(words.begin(), words.end()));
}

} // namespace

class TestDeal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rangeFromDraw_data();
    void rangeFromDraw();
    void spanOverflowIsAnError();
    void drawsStayBelowOne();
    void reseedBeforeEveryRange();
    void dealResetsChances();
    void singleWordAlwaysPicked();
    void picksSpreadOverList();
    void scrambleKeepsLetters_data();
    void scrambleKeepsLetters();
    void scrambleIsUniform();
    void keyLetter_data();
    void keyLetter();
};

void TestDeal::rangeFromDraw_data() {
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("lowest draw") << 10 << 1 << 0.0f << 1;
    QTest::newRow("highest draw") << 10 << 1 << largestDraw << 10;
    QTest::newRow("middle") << 10 << 1 << 0.55f << 6;
    QTest::newRow("full store, highest") << 10000 << 1 << largestDraw << 10000;
    // A power-of-two span must not round the top draw up past upper.
    QTest::newRow("one word, highest") << 1 << 1 << largestDraw << 1;
    QTest::newRow("two words, highest") << 2 << 1 << largestDraw << 2;
    QTest::newRow("8192 words, highest") << 8192 << 1 << largestDraw << 8192;
    QTest::newRow("span 16384, highest") << 16384 << 1 << largestDraw << 16384;
    QTest::newRow("empty range gives lower") << 0 << 1 << largestDraw << 1;
    QTest::newRow("negative bounds") << -1 << -5 << largestDraw << -1;
    QTest::newRow("widest positive, highest") << 32767 << 1 << largestDraw << 32767;
    QTest::newRow("widest negative, highest") << 0 << -32766 << largestDraw << 0;
}

void TestDeal::rangeFromDraw() {
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(float, r);
    QFETCH(int, expected);
    QCOMPARE(::rangeFromDraw(std::int16_t(upper), std::int16_t(lower), r), expected);
}

void TestDeal::spanOverflowIsAnError() {
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, ::rangeFromDraw(32767, -32768, 0.5f));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, ::rangeFromDraw(32767, 0, 0.5f));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, ::rangeFromDraw(0, -32767, 0.5f));
}

void TestDeal::drawsStayBelowOne() {
    RandomSource random(fixedClock(42));
    float highest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.draw();
        QVERIFY(r >= 0.0f && r < 1.0f);
        QCOMPARE(r * 0x1p24f, std::floor(r * 0x1p24f)); // a multiple of 2^-24
        highest = std::max(highest, r);
    }
    QVERIFY(highest > 0.999f);
}

// With the clock stopped, every range draw must come out the same: it reseeds
// first. Different clock readings must give different picks.
void TestDeal::reseedBeforeEveryRange() {
    Declarations stopped(QString(), fixedClock(123456789), "UTF-8");
    const std::int16_t first = stopped.randomRange(10000, 1);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(stopped.randomRange(10000, 1), first);

    std::uint64_t t = 1'000'000;
    const auto clock = [&t] { return t++; };
    Declarations ticking(QString(), clock, "UTF-8");
    QSet<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(ticking.randomRange(10000, 1));
    QVERIFY(seen.size() > 95);
}

void TestDeal::dealResetsChances() {
    Declarations d(QString(), fixedClock(7), "UTF-8");
    fillStore(d, {"cat", "dog"});
    for (int before : {0, 1, 2, 3}) {
        d.chances = before;
        d.dealWord();
        QCOMPARE(int(d.chances), 3);
        QVERIFY(d.pickIndex >= 1 && d.pickIndex <= 2);
        QCOMPARE(d.currentWord, d.dazod[d.pickIndex]);
    }
}

void TestDeal::singleWordAlwaysPicked() {
    Declarations d(QString(), steppingClock(), "UTF-8");
    fillStore(d, {"emu"});
    for (int i = 0; i < 50; ++i) {
        d.dealWord();
        QCOMPARE(int(d.pickIndex), 1);
        QCOMPARE(d.currentWord, QString("emu"));
    }
}

// Deals back to back on the real clock, microseconds apart: a weak mix of the
// clock into the seed would bunch the picks.
void TestDeal::picksSpreadOverList() {
    Declarations d(QString(), steppingClock(), "UTF-8");
    QStringList words;
    for (int i = 0; i < 100; ++i)
        words << QString::number(i);
    fillStore(d, words);
    QList<int> counts(101, 0);
    for (int i = 0; i < 4000; ++i) {
        d.dealWord();
        ++counts[d.pickIndex];
    }
    QCOMPARE(counts[0], 0);
    const auto [lo, hi] = std::minmax_element(counts.begin() + 1, counts.end());
    QVERIFY2(*lo >= 10 && *hi <= 80, qPrintable(QString("%1..%2").arg(*lo).arg(*hi)));
}

void TestDeal::scrambleKeepsLetters_data() {
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << "a";
    QTest::newRow("repeated letters") << "letter";
    QTest::newRow("ten letters") << "abcdefghij";
    QTest::newRow("mixed kinds") << "Ab 1-c";
}

void TestDeal::scrambleKeepsLetters() {
    QFETCH(QString, word);
    Declarations d(QString(), fixedClock(99), "UTF-8");
    for (int i = 0; i < 100; ++i) {
        QString scrambled = d.scrambleWord(word);
        QString sortedWord = word;
        std::sort(scrambled.begin(), scrambled.end());
        std::sort(sortedWord.begin(), sortedWord.end());
        QCOMPARE(scrambled, sortedWord);
    }
}

// Chi-square over the 24 arrangements of "abcd" on a fixed seed. With 23
// degrees of freedom, 49.7 is the 0.1% critical value.
void TestDeal::scrambleIsUniform() {
    Declarations d(QString(), fixedClock(2024), "UTF-8");
    d.random().reseed();
    constexpr int rounds = 24000;
    QMap<QString, int> counts;
    for (int i = 0; i < rounds; ++i)
        ++counts[d.scrambleWord("abcd")];
    QCOMPARE(counts.size(), 24);
    QVERIFY(counts.contains("abcd"));
    const double expected = rounds / 24.0;
    double chiSquare = 0;
    for (int observed : counts)
        chiSquare += (observed - expected) * (observed - expected) / expected;
    QVERIFY2(chiSquare < 49.7, qPrintable(QString::number(chiSquare)));
}

void TestDeal::keyLetter_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");
    QTest::newRow("A") << 65 << "a";
    QTest::newRow("T") << 84 << "t";
    QTest::newRow("Z") << 90 << "z";
    QTest::newRow("below A") << 64 << "";
    QTest::newRow("past Z") << 91 << "";
    QTest::newRow("digit") << 48 << "";
    QTest::newRow("lowercase code") << 97 << "";
}

void TestDeal::keyLetter() {
    QFETCH(int, code);
    QFETCH(QString, letter);
    QCOMPARE(::keyLetter(code), letter);
}

QTEST_GUILESS_MAIN(TestDeal)
#include "test_deal.moc"
