// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the option tables: the texts the lists show and the values each
// position gives, including positions that have no row.
#include "declarations.h"
#include "fakes.h"
#include "options.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::u32string>;

// A lookup's value, or -1 for a position with no row.
template <typename T> int orNone(const std::optional<T>& value) {
    return value ? int(*value) : -1;
}

} // namespace

TEST(Options, entryTexts) {
    EXPECT_EQ(options::categoryEntries(),
              (Entries{U"4 letters", U"5 letters", U"6 letters", U"7 letters", U"8 letters",
                       U"9 letters", U"10 letters"}));
    EXPECT_EQ(options::numberEntries(),
              (Entries{U"5 words", U"10 words", U"15 words", U"20 words", U"25 words", U"30 words",
                       U"35 words", U"40 words", U"45 words", U"50 words"}));
    EXPECT_EQ(options::timeEntries(),
              (Entries{U"30 Seconds", U"1 Minute", U"1 Minute 30 Seconds", U"2 Minutes",
                       U"2 Minutes 30 Seconds", U"3 Minutes", U"3 Minutes 30 Seconds", U"4 Minutes",
                       U"4 Minutes 30 seconds", U"5 Minutes"}));
}

TEST(Options, lookups) {
    struct Row {
        const char* name;
        int position;
        const char32_t* file; // empty: no category row
        int goal;             // -1: no row
        int seconds;          // -1: no row
    };
    const Row rows[] = {
        {"first", 0, U"4.dat", 5, 30},
        {"second", 1, U"5.dat", 10, 60},
        {"4", 4, U"8.dat", 25, 150},
        {"last category", 6, U"10.dat", 35, 210},
        {"8", 8, U"", 45, 270},
        {"last", 9, U"", 50, 300},
        {"past the end", 10, U"", -1, -1},
        {"nothing selected", -1, U"", -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(options::categoryFile(row.position).value_or(U""), row.file);
        EXPECT_EQ(orNone(options::goalFor(row.position)), row.goal);
        EXPECT_EQ(orNone(options::secondsFor(row.position)), row.seconds);
    }
}

// A position with no row must leave the previous value in place, not zero it.
TEST(Options, positionWithoutRowKeepsField) {
    MemoryLists lists("word\n");
    lists.write(U"10.dat", "word\n");
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(6, 9, 9));
    ASSERT_FALSE(d.startGame(-1, -1, 10));
    EXPECT_EQ(d.listFile, U"10.dat");
    EXPECT_EQ(int(d.goal), 50);
    EXPECT_EQ(int(d.timeLeft), 300);
}

// The game window is made to hold the largest values whole: they must be
// those of the tables' last rows, whatever rows are added.
TEST(Options, largestValuesAreTheLastRows) {
    const auto last = [](const Entries& entries) { return int(entries.size()) - 1; };
    EXPECT_EQ(options::categoryFile(last(options::categoryEntries())).value_or(U""),
              decimal(options::longestWord()) + U".dat");
    EXPECT_EQ(orNone(options::goalFor(last(options::numberEntries()))), options::largestGoal());
    EXPECT_EQ(orNone(options::secondsFor(last(options::timeEntries()))), options::longestSeconds());
    EXPECT_EQ(options::longestWord(), 10);
    EXPECT_EQ(options::largestGoal(), 50);
    EXPECT_EQ(options::longestSeconds(), 300);
}
