// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The three fixed option tables behind the drop-down lists of the options
// window. Lookups go by the selected position, never by parsing the entry text;
// a position with no row (such as -1, "nothing selected") yields no value.
namespace options {

std::vector<std::u32string> categoryEntries();
std::vector<std::u32string> numberEntries();
std::vector<std::u32string> timeEntries();

std::optional<std::u32string> categoryFile(int position);
std::optional<std::uint8_t> goalFor(int position);
std::optional<std::int16_t> secondsFor(int position);

// The largest values of the tables, for a window that must hold any of them
// whole: the length of the words of the last category, the largest number of
// words and the longest time limit in seconds.
int longestWord();
int largestGoal();
int longestSeconds();

} // namespace options
