// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// libFuzzer target: any bytes as a word-list file. The reader must never
// crash, hang or leak, and what it gives back must hold to its promises: at
// most `capacity` words of at most maxWordLength characters, or a cause. A loaded list is then
// dealt from, as a game would.
#include "declarations.h"
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// No list is read: the state only deals from what setWords gives it.
class NoLists : public ListSource {
public:
    std::u32string where(std::u32string_view) const override { return {}; }
    std::optional<std::u32string> read(std::u32string_view, std::string&) override {
        return listcause::doesNotExist();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes are read as Latin-1, where every byte is a character, so
    // that every input reaches the splitting rules (decoding a charset is
    // the platform's, not the reader's). The first byte picks a small
    // capacity, so that inputs short enough to mutate quickly still reach
    // the too-many-words limit.
    const std::uint8_t control = size > 0 ? data[0] : 0;
    const std::size_t capacity = control & 2 ? Declarations::capacity : 1 + (control >> 2);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    WordList list;
    const auto cause = parseWordList(bytes, capacity, list, fromLatin1);
    if (cause) {
        if (cause->empty())
            std::abort();
        return 0;
    }
    const auto& words = list.words;
    if (words.size() > capacity)
        std::abort();
    for (std::u32string_view w : words)
        if (w.size() > maxWordLength)
            std::abort();

    static NoLists lists;
    static Declarations state(lists, fromLatin1, [] { return std::uint64_t{42}; });
    state.setWords(words);
    state.dealWord();
    if (state.pickIndex < 1 || state.pickIndex > std::max<int>(state.wordCount, 1) ||
        state.scrambledWord.size() != state.currentWord.size() ||
        !sameLetters(state.scrambledWord, state.currentWord) || state.chances != 3)
        std::abort();
    return 0;
}
