// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a word list could not be used: the file as the player would look for it
// and the cause in plain words. The windows turn it into a message.
struct ListError {
    std::u32string file;
    std::u32string cause;

    std::u32string message() const;
};

// Turns a list's bytes into text: the platform knows the charset (the
// locale's on Linux, the ANSI code page on Windows) and gives the function.
using Decoder = std::function<std::u32string(std::string_view bytes)>;

// Where the lists' bytes come from: the desktop reads them from its lists
// folder, the page fetches them. The rules of what a list holds are the
// same for all (parseWordList).
class ListSource {
public:
    virtual ~ListSource() = default;
    // The list `file` ("4.dat") as the player would look for it: on the
    // desktop its whole path, with the platform's separators.
    virtual std::u32string where(std::u32string_view file) const = 0;
    // Puts the bytes of list `file`, at most maxListBytes of them, into
    // `bytes`; a list that cannot be had gives the cause in plain words.
    virtual std::optional<std::u32string> read(std::u32string_view file, std::string& bytes) = 0;
};

// A decoded list and its fields, as views into the text.
struct WordList {
    std::u32string text;
    std::vector<std::u32string_view> words;
};

// Splits decoded list text into its fields, in order, appending them to
// `words` as views into `text`. Fields end at a comma or a line end (LF, CRLF
// or CR); spaces before a field are skipped; a field in double quotes loses
// its quotes and may hold commas. A blank line is an empty field. The end of
// the text is tested before every field, so a final line end adds no empty
// word. Stops at the first field past `capacity`, or at a field longer than
// maxWordLength characters: such a "word" is no word of a game, and
// scrambling it would take forever.
enum class SplitResult { Ok, TooManyWords, WordTooLong };
constexpr std::size_t maxWordLength = 1000;
// Far above any usable list (10,000 words of at most 1,000 letters), and a
// bound on what a bad file can make the game read.
constexpr std::size_t maxListBytes = std::size_t(48) << 20;
// On WordTooLong, `stoppedAt` (if given) is where that word starts.
SplitResult splitFields(std::u32string_view text, std::size_t capacity,
                        std::vector<std::u32string_view>& words, std::size_t* stoppedAt = nullptr);

// Decodes list bytes with `decode` and splits them into `list`. A list that
// cannot be used gives the cause in plain words.
std::optional<std::u32string> parseWordList(std::string_view bytes, std::size_t capacity,
                                            WordList& list, const Decoder& decode);

// The causes a list source gives, in the words every source uses.
namespace listcause {
std::u32string isFolder();
std::u32string doesNotExist();
std::u32string notPlainFile();
std::u32string tooLarge();
// `reason` is the system's own account, such as "Permission denied".
std::u32string cannotOpen(std::u32string_view reason);
std::u32string cannotRead(std::u32string_view reason);
} // namespace listcause
