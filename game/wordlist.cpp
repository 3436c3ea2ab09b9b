// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "wordlist.h"

#include "text.h"

#include <algorithm>

// Turns the bytes of a word list into fields and puts into words why a list is refused.
// parseWordList decodes the bytes into the list's own text, and splitFields then walks that text
// once, recording each field as a view into it. If a word is too long, lineOf turns the offset of
// that word into a line number. A cause is a clause without a capital or full stop, because the
// message sets it between a colon and a full stop.
std::u32string ListError::message() const {
    return U"The word list \"" + file + U"\" cannot be used: " + cause + U".";
}

namespace {

bool isLineEnd(char32_t c) {
    return c == U'\n' || c == U'\r';
}
bool endsField(char32_t c) {
    return c == U',' || isLineEnd(c);
}

// The line, counting from 1, that position `at` of the text is on.
std::size_t lineOf(std::u32string_view text, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == U'\n' ||
            (text[i] == U'\r' && (i + 1 >= text.size() || text[i + 1] != U'\n')))
            ++line;
    return line;
}

} // namespace

SplitResult splitFields(std::u32string_view text, std::size_t capacity,
                        std::vector<std::u32string_view>& words, std::size_t* stoppedAt) {
    const char32_t* const begin = text.data();
    const char32_t* const end = begin + text.size();
    const char32_t* p = begin;
    while (p != end) {
        // Tested only while text remains, so a list of exactly `capacity` fields passes: with room
        // for 2, "a,b" and "a,b," are fine and "a,b,c" is refused.
        if (words.size() >= capacity)
            return SplitResult::TooManyWords;
        while (p != end && *p == U' ')
            ++p;
        const char32_t* first = p;
        const char32_t* last;
        if (p != end && *p == U'"') {
            // A quote also stops at a line end, so one stray quote cannot
            // swallow the rest of the list. Text after the closing quote, up
            // to the separator, is dropped.
            first = ++p;
            p = std::find_if(p, end, [](char32_t c) { return c == U'"' || isLineEnd(c); });
            last = p;
            p = std::find_if(p, end, endsField);
        } else {
            p = std::find_if(p, end, endsField);
            last = p;
        }
        // For a quoted field this measures only what stood between the quotes.
        if (std::size_t(last - first) > maxWordLength) {
            if (stoppedAt)
                *stoppedAt = std::size_t(first - begin);
            return SplitResult::WordTooLong;
        }
        words.emplace_back(first, std::size_t(last - first));
        // Steps over one separator, taking CRLF as one; otherwise "a\r\nb" would gain an empty
        // field between a and b.
        if (p != end)
            p += (*p == U'\r' && p + 1 != end && p[1] == U'\n') ? 2 : 1;
    }
    return SplitResult::Ok;
}

std::optional<std::u32string> parseWordList(std::string_view bytes, std::size_t capacity,
                                            WordList& list, const Decoder& decode) {
    // The views in list.words point into this string, so it must stay unchanged for as long as
    // they are used. Words left from an earlier list are cleared because splitFields only appends.
    list.text = decode(bytes);
    list.words.clear();

    std::size_t stoppedAt = 0;
    switch (splitFields(list.text, capacity, list.words, &stoppedAt)) {
    case SplitResult::Ok:
        return std::nullopt;
    // On either failure list.words still holds the fields taken before the stop.
    case SplitResult::TooManyWords:
        return U"it holds more than " + decimal(int(capacity)) + U" words";
    case SplitResult::WordTooLong:
        return U"line " + decimal(int(lineOf(list.text, stoppedAt))) +
               U" holds a word longer than " + decimal(int(maxWordLength)) + U" letters";
    }
    return std::nullopt;
}

namespace listcause {

std::u32string isFolder() {
    return U"it is a folder, not a file";
}
std::u32string doesNotExist() {
    return U"the file does not exist";
}
std::u32string notPlainFile() {
    return U"it is not a plain file";
}
std::u32string tooLarge() {
    return U"the file is larger than " + decimal(int(maxListBytes >> 20)) + U" MiB";
}
std::u32string cannotOpen(std::u32string_view reason) {
    return U"the file cannot be opened (" + std::u32string(reason) + U")";
}
std::u32string cannotRead(std::u32string_view reason) {
    return U"the file cannot be read (" + std::u32string(reason) + U")";
}

} // namespace listcause
