// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "declarations.h"

#include "options.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Declarations::Declarations(ListSource& lists, Decoder decode, RandomSource::Clock clock)
    : dazod(2) // index 0 unused; index 1 the empty text a deal from no words finds
    , m_lists(lists)
    , m_decode(std::move(decode))
    , m_random(std::move(clock)) {}

std::optional<ListError> Declarations::startGame(int lengthPosition, int numberPosition,
                                                 int timePosition) {
    if (auto file = options::categoryFile(lengthPosition))
        listFile = *file;
    if (auto g = options::goalFor(numberPosition))
        goal = *g;
    if (auto seconds = options::secondsFor(timePosition))
        timeLeft = *seconds;

    if (auto error = loadWordList())
        return error;
    solved = 0;
    return std::nullopt;
}

std::optional<ListError> Declarations::loadWordList() {
    const auto fail = [&](std::u32string cause) {
        return ListError{m_lists.where(listFile), std::move(cause)};
    };
    std::string bytes;
    if (auto cause = m_lists.read(listFile, bytes))
        return fail(std::move(*cause));
    // A source that gives more than it may is refused all the same, so that
    // the bound holds whatever the source.
    if (bytes.size() > maxListBytes)
        return fail(listcause::tooLarge());
    WordList list;
    if (auto cause = parseWordList(bytes, capacity, list, m_decode))
        return fail(std::move(*cause));
    setWords(list.words);
    return std::nullopt;
}

void Declarations::setWords(const std::vector<std::u32string_view>& words) {
    // Entries above wordCount are always empty, so a shorter list leaves no
    // word of a longer one behind, and a deal from an empty list finds the
    // empty text at index 1.
    const std::size_t count = words.size();
    if (count > std::size_t(capacity))
        throw std::length_error("more words than the store holds");
    // The store takes its full size at the first load, not at start-up,
    // where its memory would be taken before the first paint.
    if (dazod.size() < std::size_t(capacity) + 1)
        dazod.resize(std::size_t(capacity) + 1);
    // assign reuses an entry's buffer when it is large enough, so a reload
    // makes no allocation per word.
    for (std::size_t i = 0; i < count; ++i)
        dazod[i + 1].assign(words[i]);
    for (std::size_t i = count + 1; i <= std::size_t(std::int16_t(wordCount)); ++i)
        dazod[i].clear();
    wordCount = count;
}

std::int16_t rangeFromDraw(std::int16_t upper, std::int16_t lower, float r) {
    Checked<std::int16_t> span = upper;
    span -= lower;
    span += 1;
    // floor(span * r) + lower, with lower added as a whole number: adding it
    // in single precision first rounds the top draw up to upper + 1 whenever
    // the span is a power of two (1, 2, 4, ... words).
    Checked<std::int16_t> result = static_cast<long long>(std::floor(static_cast<float>(span) * r));
    result += lower;
    return result;
}

std::int16_t Declarations::randomRange(std::int16_t upper, std::int16_t lower) {
    m_random.reseed();
    return rangeFromDraw(upper, lower, m_random.draw());
}

void Declarations::dealWord() {
    chances = 3;
    pickIndex = randomRange(wordCount, 1);
    currentWord = dazod[std::size_t(std::int16_t(pickIndex))];
    scrambledWord = scrambleWord(currentWord);
}

std::u32string Declarations::scrambleWord(std::u32string_view word) {
    // Each character in turn goes to a free slot chosen uniformly at random,
    // found by drawing again until a free one comes up. Every arrangement is
    // equally likely, the unchanged word among them.
    const std::size_t n = word.size();
    std::vector<char> taken(n, false);
    std::u32string arranged(n, U'\0');
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t s;
        do {
            s = static_cast<std::size_t>(std::floor(static_cast<float>(n) * m_random.draw()));
        } while (taken[s]);
        taken[s] = true;
        arranged[s] = word[i];
    }
    return arranged;
}

bool Declarations::inList(std::u32string_view text) const {
    const auto first = dazod.cbegin() + 1;
    const auto last = first + std::int16_t(wordCount);
    return std::any_of(first, last, [&](const std::u32string& w) { return w == text; });
}

bool sameLetters(std::u32string_view a, std::u32string_view b) {
    if (a.size() != b.size())
        return false;
    std::u32string x(a), y(b);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

std::u32string keyLetter(int keyCode) {
    if (keyCode < 65 || keyCode > 90)
        return {};
    return std::u32string(1, char32_t(U'a' + (keyCode - 65)));
}
