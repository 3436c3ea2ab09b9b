// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Guards the word-list reader and the start of a game: how fields are split,
// that words are stored exactly as read, letter by letter whatever the
// charset, and that a list that cannot be used is reported (file and cause)
// without spoiling the game or the next start.
#include "declarations.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Words = std::vector<std::u32string>;

Words stored(const Declarations& d) {
    return Words(d.dazod.begin() + 1, d.dazod.begin() + 1 + d.wordCount);
}

// Every list holds `bytes`, or, when `cause` is set, cannot be had for that
// cause (leaving the bytes behind all the same). A list is named by its
// whole path, as a desktop on Windows names it: the core must pass on the
// source's name and cause as they are, never make its own.
class WindowsLists : public ListSource {
public:
    std::string bytes;
    std::optional<std::u32string> cause;

    std::u32string where(std::u32string_view file) const override {
        return U"C:\\Games\\Zembra Dazod\\lists\\" + std::u32string(file);
    }
    std::optional<std::u32string> read(std::u32string_view, std::string& out) override {
        out = bytes;
        return cause;
    }
};

// UTF-8 as a platform's decoder reads it, for well-formed text only: the
// lists of this test.
std::u32string fromUtf8(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        if (i + extra >= bytes.size())
            throw std::invalid_argument("UTF-8 cut short");
        char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3f);
        text += c;
        i += 1 + extra;
    }
    return text;
}

} // namespace

TEST(WordList, fields) {
    struct Row {
        const char* name;
        std::string bytes;
        Words words;
    };
    const Row rows[] = {
        {"empty file", "", {}},
        {"one line end", "\n", {U""}},
        {"no line end after last", "cat\ndog", {U"cat", U"dog"}},
        {"final line end adds nothing", "cat\ndog\n", {U"cat", U"dog"}},
        {"blank line inside", "cat\n\ndog\n", {U"cat", U"", U"dog"}},
        {"CRLF", "cat\r\ndog\r\n", {U"cat", U"dog"}},
        {"CR", "cat\rdog\r", {U"cat", U"dog"}},
        {"blank CRLF line", "cat\r\n\r\ndog", {U"cat", U"", U"dog"}},
        {"commas", "cat,dog,,emu\n", {U"cat", U"dog", U"", U"emu"}},
        {"leading spaces skipped", "  cat\n dog", {U"cat", U"dog"}},
        {"quoted with comma", "\"ice, cream\"\ncat", {U"ice, cream", U"cat"}},
        {"quoted keeps spaces", "\"  cat\"", {U"  cat"}},
        {"unterminated quote stops at line end", "\"cat\ndog\n", {U"cat", U"dog"}},
        {"case and inner spaces kept", "Cat\nice cream \n", {U"Cat", U"ice cream "}},
        {"markup is just text", "<b>x</b>\n", {U"<b>x</b>"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryLists lists(row.bytes);
        Declarations d(lists, fromLatin1, steppingClock());
        EXPECT_FALSE(d.startGame(0, 0, 0));
        EXPECT_EQ(stored(d), row.words);
        EXPECT_EQ(std::size_t(d.wordCount), row.words.size());
    }
}

TEST(WordList, exactlyCapacityLoads) {
    MemoryLists lists(numberedWords(10000));
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(0, 0, 0));
    EXPECT_EQ(int(d.wordCount), 10000);
    EXPECT_EQ(d.dazod[1], U"w1");
    EXPECT_EQ(d.dazod[10000], U"w10000");
}

TEST(WordList, failingSourceIsReported) {
    struct Row {
        const char* name;
        std::u32string cause;
        const char32_t* message;
    };
    const Row rows[] = {
        {"missing", listcause::doesNotExist(),
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: the file "
         U"does not exist."},
        {"a folder", listcause::isFolder(),
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: it is a "
         U"folder, not a file."},
        {"not a plain file", listcause::notPlainFile(),
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: it is not a "
         U"plain file."},
        {"cannot be opened", listcause::cannotOpen(U"Permission denied"),
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: the file "
         U"cannot be opened (Permission denied)."},
        {"cannot be read", listcause::cannotRead(U"Input/output error"),
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: the file "
         U"cannot be read (Input/output error)."},
        {"the source's own words", U"the server answered 404",
         U"The word list \"C:\\Games\\Zembra Dazod\\lists\\7.dat\" cannot be used: the server "
         U"answered 404."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowsLists lists;
        lists.bytes = "cat\n";
        lists.cause = row.cause;
        Declarations d(lists, fromLatin1, steppingClock());
        const auto error = d.startGame(3, 0, 0);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, U"C:\\Games\\Zembra Dazod\\lists\\7.dat");
        EXPECT_EQ(error->cause, row.cause);
        EXPECT_EQ(error->message(), row.message);
        EXPECT_EQ(int(d.wordCount), 0); // what the failed read left behind is not a list
    }
}

// The bound holds whatever the source: one that gives more than
// maxListBytes is refused before its bytes are decoded, and one that gives
// exactly that many is read whole.
TEST(WordList, tooLargeSourceRefused) {
    std::size_t decoded = 0;
    // Stands for decoding a list of that size, which would take four times
    // its bytes.
    const Decoder counting = [&decoded](std::string_view bytes) {
        decoded = bytes.size();
        return std::u32string(U"cat\n");
    };

    WindowsLists lists;
    lists.bytes.assign(maxListBytes + 1, 'a');
    Declarations d(lists, counting, steppingClock());
    const auto error = d.startGame(0, 0, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, U"C:\\Games\\Zembra Dazod\\lists\\4.dat");
    EXPECT_EQ(error->cause, U"the file is larger than 48 MiB");
    EXPECT_EQ(decoded, 0u);

    lists.bytes.pop_back();
    ASSERT_FALSE(d.startGame(0, 0, 0));
    EXPECT_EQ(decoded, maxListBytes);
    EXPECT_EQ(stored(d), Words{U"cat"});
}

// A list that reads but holds no game's words is named as the source names it.
TEST(WordList, unusableListNamesTheFile) {
    struct Row {
        const char* name;
        std::string bytes;
        const char32_t* cause;
    };
    const Row rows[] = {
        {"one word too many", numberedWords(Declarations::capacity + 1),
         U"it holds more than 10000 words"},
        // Commas and CRLF line ends: the message counts lines, not words.
        {"a very long word", "ok,fine\r\nagain\r\n" + std::string(maxWordLength + 1, 'x') + "\n",
         U"line 3 holds a word longer than 1000 letters"},
        {"a 2 MiB word", std::string(2 << 20, 'a'),
         U"line 1 holds a word longer than 1000 letters"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowsLists lists;
        lists.bytes = row.bytes;
        Declarations d(lists, fromLatin1, steppingClock());
        const auto error = d.startGame(0, 0, 0);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->file, U"C:\\Games\\Zembra Dazod\\lists\\4.dat");
        EXPECT_EQ(error->cause, row.cause);
    }
}

// A failed start must not clobber a list that loaded before, and the next
// start with a good file must play normally.
TEST(WordList, failedStartLeavesGameIntact) {
    MemoryLists lists("cat\ndog\n");
    lists.write(U"5.dat", numberedWords(10001));
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(0, 0, 0));
    EXPECT_TRUE(d.startGame(1, 0, 0));
    EXPECT_EQ(stored(d), (Words{U"cat", U"dog"}));
    ASSERT_FALSE(d.startGame(0, 1, 1));
    EXPECT_EQ(int(d.wordCount), 2);
    EXPECT_EQ(int(d.solved), 0);
}

TEST(WordList, emptyListDealsEmptyWord) {
    MemoryLists lists("");
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(0, 0, 0));
    EXPECT_EQ(int(d.wordCount), 0);
    d.dealWord();
    EXPECT_EQ(int(d.pickIndex), 1);
    EXPECT_EQ(d.currentWord, U"");
    EXPECT_EQ(d.scrambledWord, U"");
}

// A letter is one character whatever the charset of its list: an accented
// one, or one beyond 16 bits, is stored, shuffled and compared whole, never
// as the bytes or halves it came in.
TEST(WordList, accentedListKeepsLettersWhole) {
    struct Row {
        const char* name;
        Decoder decode;
        std::string bytes;
        Words words;
        Words others; // near the words, and none of them
    };
    const Row rows[] = {
        {"UTF-8",
         fromUtf8,
         "caf\xc3\xa9\n\xc5\xbc\xc3\xb3\xc5\x82w\n\xf0\x90\x90\xb7\xf0\x90\x90\xa8"
         "a\n",
         {U"caf\u00e9", U"\u017c\u00f3\u0142w", U"\U00010437\U00010428a"},
         {U"cafe", U"cafe\u0301", U"caf\u00c9", U"zolw", U"\U00010437\U00010428"}},
        {"Latin-1",
         fromLatin1,
         "caf\xe9\nna\xefve\nstra\xdf"
         "e\n",
         {U"caf\u00e9", U"na\u00efve", U"stra\u00dfe"},
         {U"cafe", U"caf\u00c9", U"naive", U"strasse"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryLists lists(row.bytes);
        Declarations d(lists, row.decode, steppingClock());
        ASSERT_FALSE(d.startGame(0, 0, 0));
        EXPECT_EQ(stored(d), row.words);
        for (const std::u32string& word : row.words) {
            EXPECT_TRUE(d.inList(word));
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ(sorted(d.scrambleWord(word)), sorted(word));
        }
        for (const std::u32string& other : row.others)
            EXPECT_FALSE(d.inList(other)) << ::testing::PrintToString(other);
    }
}

// After a long list, a short one must leave no old word where a deal or the
// answer scan could find it.
TEST(WordList, shorterReloadLeavesNoOldWord) {
    MemoryLists lists(numberedWords(9000));
    lists.write(U"5.dat", "");
    lists.write(U"6.dat", "one\n");
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(0, 0, 0));
    ASSERT_FALSE(d.startGame(2, 0, 0));
    EXPECT_EQ(stored(d), Words{U"one"});
    ASSERT_FALSE(d.startGame(1, 0, 0));
    for (std::size_t i = 1; i < d.dazod.size(); ++i)
        ASSERT_EQ(d.dazod[i], U"") << "entry " << i;
}

// A reload writes over the store's entries in place; the word dealt before
// must keep its text.
TEST(WordList, everyStartReloads) {
    MemoryLists lists("cat\n");
    Declarations d(lists, fromLatin1, steppingClock());
    ASSERT_FALSE(d.startGame(0, 0, 0));
    d.dealWord();
    lists.write("dog\nemu\n");
    ASSERT_FALSE(d.startGame(0, 0, 0));
    EXPECT_EQ(stored(d), (Words{U"dog", U"emu"}));
    EXPECT_EQ(d.currentWord, U"cat");
}
