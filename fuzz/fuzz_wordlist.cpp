// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// libFuzzer target: any bytes as a word-list file. The reader must never
// crash, hang or leak, and what it gives back must hold to its promises: at
// most `capacity` words of at most maxWordLength characters, or a cause. A loaded list is then
// dealt from, as a game would.
#include "declarations.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the decoder, so both an 8-bit and the UTF-8 path
    // are exercised, and a small capacity, so that inputs short enough to
    // mutate quickly still reach the too-many-words limit.
    const std::uint8_t control = size > 0 ? data[0] : 0;
    const QByteArray charset = control & 1 ? "ISO-8859-1" : "UTF-8";
    const qsizetype capacity = control & 2 ? Declarations::capacity : 1 + (control >> 2);
    const QByteArrayView bytes(data, qsizetype(size));

    WordList list;
    const auto cause = parseWordList(bytes, capacity, list, charset);
    if (cause) {
        if (cause->isEmpty())
            std::abort();
        return 0;
    }
    const auto& words = list.words;
    if (words.size() > capacity)
        std::abort();
    for (QStringView w : words)
        if (w.size() > maxWordLength)
            std::abort();

    static const auto clock = [] { return std::uint64_t{42}; };
    static Declarations state(QString(), clock, "UTF-8");
    state.setWords(words);
    state.dealWord();
    if (state.pickIndex < 1 || state.pickIndex > std::max<int>(state.wordCount, 1) ||
        state.scrambledWord.size() != state.currentWord.size() || state.chances != 3)
        std::abort();
    return 0;
}
