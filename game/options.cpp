// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "options.h"

#include "text.h"

#include <array>

namespace options {
namespace {

// Maps a position picked in one of three lists to what a game needs: a word file name, a number of
// words or a time limit. The functions that build the entries and the lookups that take a position
// read the same constants and the same table, so a row's text and its value stay in step.
constexpr int categoryRows = 7; // 4 to 10 letters
constexpr int firstLength = 4;
constexpr int numberRows = 10; // 5 to 50 words, in steps of 5

struct TimeRow {
    const char32_t* text;
    std::int16_t seconds;
};

// Keep the size equal to the number of rows: a missing row would be filled with zeros, and
// timeEntries would build a string from its null text. The longest time stays last, because
// longestSeconds takes the last row.
constexpr std::array<TimeRow, 10> timeRows{{
    {U"30 Seconds", 30},
    {U"1 Minute", 60},
    {U"1 Minute 30 Seconds", 90},
    {U"2 Minutes", 120},
    {U"2 Minutes 30 Seconds", 150},
    {U"3 Minutes", 180},
    {U"3 Minutes 30 Seconds", 210},
    {U"4 Minutes", 240},
    {U"4 Minutes 30 seconds", 270}, // lowercase "seconds" is the game's own text
    {U"5 Minutes", 300},
}};

bool inRange(int position, int rows) {
    return position >= 0 && position < rows;
}

} // namespace

std::vector<std::u32string> categoryEntries() {
    std::vector<std::u32string> entries;
    for (int p = 0; p < categoryRows; ++p)
        entries.push_back(decimal(firstLength + p) + U" letters");
    return entries;
}

std::vector<std::u32string> numberEntries() {
    std::vector<std::u32string> entries;
    for (int p = 0; p < numberRows; ++p)
        entries.push_back(decimal(5 * (p + 1)) + U" words");
    return entries;
}

std::vector<std::u32string> timeEntries() {
    std::vector<std::u32string> entries;
    for (const TimeRow& row : timeRows)
        entries.emplace_back(row.text);
    return entries;
}

std::optional<std::u32string> categoryFile(int position) {
    if (!inRange(position, categoryRows))
        return std::nullopt;
    return decimal(firstLength + position) + U".dat";
}

std::optional<std::uint8_t> goalFor(int position) {
    if (!inRange(position, numberRows))
        return std::nullopt;
    // Positions 0 to 9 give 5 to 50. The result has eight bits, so 51 rows (255 words) would be
    // the most it can carry.
    return static_cast<std::uint8_t>(5 * (position + 1));
}

std::optional<std::int16_t> secondsFor(int position) {
    if (!inRange(position, static_cast<int>(timeRows.size())))
        return std::nullopt;
    return timeRows[static_cast<std::size_t>(position)].seconds;
}

int longestWord() {
    // 4 + 7 - 1 = 10 letters.
    return firstLength + categoryRows - 1;
}

int largestGoal() {
    return *goalFor(numberRows - 1);
}

int longestSeconds() {
    return timeRows.back().seconds;
}

} // namespace options
