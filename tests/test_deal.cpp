// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the random draws and the deal: randomRange's bounds and arithmetic,
// that every deal resets the tries, that picks spread over the whole list even
// though the clock reseeds before each one, and that scrambleWord keeps the
// letters and makes every arrangement equally likely.
#include "declarations.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace {

constexpr float largestDraw = 1.0f - 0x1p-24f;

RandomSource::Clock fixedClock(std::uint64_t t) {
    return [t] { return t; };
}

void fillStore(Declarations& d, const std::vector<std::u32string>& words) {
    d.setWords(std::vector<std::u32string_view>(words.begin(), words.end()));
}

} // namespace

TEST(Deal, rangeFromDraw) {
    struct Row {
        const char* name;
        std::int16_t upper;
        std::int16_t lower;
        float r;
        int expected;
    };
    const Row rows[] = {
        {"lowest draw", 10, 1, 0.0f, 1},
        {"highest draw", 10, 1, largestDraw, 10},
        {"middle", 10, 1, 0.55f, 6},
        {"full store, highest", 10000, 1, largestDraw, 10000},
        // A power-of-two span must not round the top draw up past upper.
        {"one word, highest", 1, 1, largestDraw, 1},
        {"two words, highest", 2, 1, largestDraw, 2},
        {"8192 words, highest", 8192, 1, largestDraw, 8192},
        {"span 16384, highest", 16384, 1, largestDraw, 16384},
        {"empty range gives lower", 0, 1, largestDraw, 1},
        {"negative bounds", -1, -5, largestDraw, -1},
        {"widest positive, highest", 32767, 1, largestDraw, 32767},
        {"widest negative, highest", 0, -32766, largestDraw, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(::rangeFromDraw(row.upper, row.lower, row.r), row.expected);
    }
}

TEST(Deal, spanOverflowIsAnError) {
    EXPECT_THROW(::rangeFromDraw(32767, -32768, 0.5f), std::overflow_error);
    EXPECT_THROW(::rangeFromDraw(32767, 0, 0.5f), std::overflow_error);
    EXPECT_THROW(::rangeFromDraw(0, -32767, 0.5f), std::overflow_error);
}

TEST(Deal, drawsStayBelowOne) {
    RandomSource random(fixedClock(42));
    float highest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.draw();
        ASSERT_TRUE(r >= 0.0f && r < 1.0f) << r;
        ASSERT_EQ(r * 0x1p24f, std::floor(r * 0x1p24f)); // a multiple of 2^-24
        highest = std::max(highest, r);
    }
    EXPECT_GT(highest, 0.999f);
}

// With the clock stopped, every range draw must come out the same: it reseeds
// first. Different clock readings must give different picks.
TEST(Deal, reseedBeforeEveryRange) {
    MemoryLists lists;
    Declarations stopped(lists, fromLatin1, fixedClock(123456789));
    const std::int16_t first = stopped.randomRange(10000, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(stopped.randomRange(10000, 1), first);

    std::uint64_t t = 1'000'000;
    const auto clock = [&t] { return t++; };
    Declarations ticking(lists, fromLatin1, clock);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(ticking.randomRange(10000, 1));
    EXPECT_GT(seen.size(), 95u);
}

TEST(Deal, dealResetsChances) {
    MemoryLists lists;
    Declarations d(lists, fromLatin1, fixedClock(7));
    fillStore(d, {U"cat", U"dog"});
    for (int before : {0, 1, 2, 3}) {
        SCOPED_TRACE(before);
        d.chances = before;
        d.dealWord();
        EXPECT_EQ(int(d.chances), 3);
        ASSERT_TRUE(d.pickIndex >= 1 && d.pickIndex <= 2) << d.pickIndex;
        EXPECT_EQ(d.currentWord, d.dazod[d.pickIndex]);
    }
}

TEST(Deal, singleWordAlwaysPicked) {
    MemoryLists lists;
    Declarations d(lists, fromLatin1, steppingClock());
    fillStore(d, {U"emu"});
    for (int i = 0; i < 50; ++i) {
        d.dealWord();
        EXPECT_EQ(int(d.pickIndex), 1);
        EXPECT_EQ(d.currentWord, U"emu");
    }
}

// Deals back to back on the real clock, microseconds apart: a weak mix of the
// clock into the seed would bunch the picks.
TEST(Deal, picksSpreadOverList) {
    MemoryLists lists;
    Declarations d(lists, fromLatin1, steppingClock());
    std::vector<std::u32string> words;
    for (int i = 0; i < 100; ++i)
        words.push_back(decimal(i));
    fillStore(d, words);
    std::vector<int> counts(101, 0);
    for (int i = 0; i < 4000; ++i) {
        d.dealWord();
        ++counts[d.pickIndex];
    }
    EXPECT_EQ(counts[0], 0);
    const auto [lo, hi] = std::minmax_element(counts.begin() + 1, counts.end());
    EXPECT_GE(*lo, 10);
    EXPECT_LE(*hi, 80);
}

TEST(Deal, scrambleKeepsLetters) {
    struct Row {
        const char* name;
        const char32_t* word;
    };
    const Row rows[] = {
        {"empty", U""},
        {"one letter", U"a"},
        {"repeated letters", U"letter"},
        {"ten letters", U"abcdefghij"},
        {"mixed kinds", U"Ab 1-c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryLists lists;
        Declarations d(lists, fromLatin1, fixedClock(99));
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(sorted(d.scrambleWord(row.word)), sorted(row.word));
    }
}

// Chi-square over the 24 arrangements of "abcd" on a fixed seed. With 23
// degrees of freedom, 49.7 is the 0.1% critical value.
TEST(Deal, scrambleIsUniform) {
    MemoryLists lists;
    Declarations d(lists, fromLatin1, fixedClock(2024));
    d.random().reseed();
    constexpr int rounds = 24000;
    std::map<std::u32string, int> counts;
    for (int i = 0; i < rounds; ++i)
        ++counts[d.scrambleWord(U"abcd")];
    EXPECT_EQ(counts.size(), 24u);
    EXPECT_EQ(counts.count(U"abcd"), 1u);
    const double expected = rounds / 24.0;
    double chiSquare = 0;
    for (const auto& [arrangement, observed] : counts)
        chiSquare += (observed - expected) * (observed - expected) / expected;
    EXPECT_LT(chiSquare, 49.7);
}

TEST(Deal, keyLetter) {
    struct Row {
        const char* name;
        int code;
        const char32_t* letter;
    };
    const Row rows[] = {
        {"A", 65, U"a"},
        {"T", 84, U"t"},
        {"Z", 90, U"z"},
        {"below A", 64, U""},
        {"past Z", 91, U""},
        {"digit", 48, U""},
        {"lowercase code", 97, U""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(::keyLetter(row.code), row.letter);
    }
}
