// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The game's text, words and messages alike, is std::u32string: one element
// a character, whatever charset a list came in. Shuffling and comparing go
// letter by letter, so an accented letter of a player's list is moved and
// matched whole, never split into bytes or halves. Each front end converts
// at its ports, in one place.

// A whole number in decimal, without leading zeros, sign or spaces (the
// numbers the game puts into its messages are never negative).
std::u32string decimal(int value);

// `pattern` with its first "%1" replaced by `value` in decimal.
std::u32string withNumber(std::u32string_view pattern, int value);

// Bytes read as Latin-1: each byte the character of its value. The game's
// own texts are ASCII, which this reads as it stands.
std::u32string fromLatin1(std::string_view bytes);
