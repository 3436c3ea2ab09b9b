// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "checked.h"
#include "random.h"
#include "wordlist.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole state of a game and the routines that set it up: starting a game
// from the three option positions, loading its word list, and dealing words.
// One instance lives for the whole run; the windows and the game flow are
// handed a reference to it.
class Declarations {
public:
    static constexpr std::int16_t capacity = 10000; // words a list may hold

    // The N.dat lists come from `lists` and are read as text by `decode`;
    // `clock` reseeds the random source.
    Declarations(ListSource& lists, Decoder decode, RandomSource::Clock clock);

    std::u32string listFile;
    Checked<std::uint8_t> goal;
    Checked<std::int16_t> timeLeft;
    Checked<std::uint8_t> solved;
    Checked<std::uint8_t> chances;
    std::vector<std::u32string> dazod; // index 0 unused; 1..wordCount hold the list in file order
    Checked<std::int16_t> wordCount;
    Checked<std::int16_t> pickIndex;
    std::u32string currentWord;
    std::u32string scrambledWord;

    // Sets the options, reloads the word list and clears the score. A list
    // that cannot be used is reported and leaves the store and the score as
    // they were (the options are already set): no game starts.
    [[nodiscard]] std::optional<ListError> startGame(int lengthPosition, int numberPosition,
                                                     int timePosition);
    [[nodiscard]] std::optional<ListError> loadWordList();
    // Puts copies of `words` (at most capacity) into the store from index 1
    // and sets wordCount.
    void setWords(const std::vector<std::u32string_view>& words);

    // A whole number from lower to upper inclusive; the clock reseeds the
    // generator before the draw. upper == lower - 1 yields lower.
    std::int16_t randomRange(std::int16_t upper, std::int16_t lower);
    void dealWord();
    std::u32string scrambleWord(std::u32string_view word);

    // Whether `text` is one of the loaded words, compared exactly, scanning
    // the store from index 1 to wordCount in order.
    bool inList(std::u32string_view text) const;

    RandomSource& random() { return m_random; }

private:
    ListSource& m_lists;
    Decoder m_decode;
    RandomSource m_random;
};

// randomRange's arithmetic for a given draw r: floor(span * r) + lower, the
// product in single precision and the span upper - lower + 1 as a checked
// 16-bit value.
std::int16_t rangeFromDraw(std::int16_t upper, std::int16_t lower, float r);

// Whether `a` and `b` are made of the same letters, each as often: one is an
// arrangement of the other.
bool sameLetters(std::u32string_view a, std::u32string_view b);

// The letter a key code stands for: codes 65 to 90 (A to Z) give "a" to "z",
// any other code the empty text.
std::u32string keyLetter(int keyCode);
