// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "options.h"

#include <array>

namespace options {
namespace {

constexpr int categoryRows = 7; // 4 to 10 letters
constexpr int firstLength = 4;
constexpr int numberRows = 10; // 5 to 50 words, in steps of 5

struct TimeRow {
    const char* text;
    std::int16_t seconds;
};

constexpr std::array<TimeRow, 10> timeRows{{
    {"30 Seconds", 30},
    {"1 Minute", 60},
    {"1 Minute 30 Seconds", 90},
    {"2 Minutes", 120},
    {"2 Minutes 30 Seconds", 150},
    {"3 Minutes", 180},
    {"3 Minutes 30 Seconds", 210},
    {"4 Minutes", 240},
    {"4 Minutes 30 seconds", 270}, // lowercase "seconds" is the game's own text
    {"5 Minutes", 300},
}};

bool inRange(int position, int rows) {
    return position >= 0 && position < rows;
}

} // namespace

QStringList categoryEntries() {
    QStringList entries;
    for (int p = 0; p < categoryRows; ++p)
        entries << QStringLiteral("%1 letters").arg(firstLength + p);
    return entries;
}

QStringList numberEntries() {
    QStringList entries;
    for (int p = 0; p < numberRows; ++p)
        entries << QStringLiteral("%1 words").arg(5 * (p + 1));
    return entries;
}

QStringList timeEntries() {
    QStringList entries;
    for (const TimeRow& row : timeRows)
        entries << QString::fromLatin1(row.text);
    return entries;
}

std::optional<QString> categoryFile(int position) {
    if (!inRange(position, categoryRows))
        return std::nullopt;
    return QStringLiteral("%1.dat").arg(firstLength + position);
}

std::optional<std::uint8_t> goalFor(int position) {
    if (!inRange(position, numberRows))
        return std::nullopt;
    return static_cast<std::uint8_t>(5 * (position + 1));
}

std::optional<std::int16_t> secondsFor(int position) {
    if (!inRange(position, static_cast<int>(timeRows.size())))
        return std::nullopt;
    return timeRows[static_cast<std::size_t>(position)].seconds;
}

int longestWord() {
    return firstLength + categoryRows - 1;
}

int largestGoal() {
    return *goalFor(numberRows - 1);
}

int longestSeconds() {
    return timeRows.back().seconds;
}

} // namespace options
