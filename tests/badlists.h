// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The list files a game cannot start with, one row per cause: how to put such
// a 4.dat into a lists folder, and what the game must say of it. The
// list-files test checks the error the desktop's lists give for each row; the
// bad-lists test,
// through the real windows, the message the player is shown and that the
// options window stays usable. The rows only one platform has come from its
// own file, badlists_posix.cpp or badlists_windows.cpp.

#include "declarations.h"
#include "qtfixtures.h"
#include "wordlist.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <vector>

// A bad list put in place. Most rows need nothing more; a row may keep hold
// of what makes the list bad while the game tries it (on Windows, the handle
// that locks an unreadable list), and lets it go when this goes.
class Placed {
public:
    // Implicit, so that a row that holds nothing only says whether it made the list.
    Placed(bool made)
        : m_made(made) {}
    Placed(std::shared_ptr<void> holding)
        : m_made(holding != nullptr)
        , m_holding(std::move(holding)) {}

    explicit operator bool() const { return m_made; }

private:
    bool m_made;
    std::shared_ptr<void> m_holding;
};

struct BadList {
    const char* name;
    const char* cause;                       // part of the message that names it
    Placed (*make)(const ListFolder& lists); // puts the bad 4.dat in place
};

// The rows of this platform's own: what else makes a list unusable there.
std::vector<BadList> platformBadLists();

// Each row is started under WithoutReadingAnyFile (below), so that a run as
// root meets the unreadable one too.
inline const std::vector<BadList>& badLists() {
    static const std::vector<BadList> rows = [] {
        std::vector<BadList> all{
            {"missing", "does not exist", [](const ListFolder&) -> Placed { return true; }},
            {"a folder", "is a folder",
             [](const ListFolder& lists) -> Placed { return QDir().mkdir(lists.file()); }},
            {"too large", "larger than 48 MiB",
             [](const ListFolder& lists) -> Placed {
                 QFile f(lists.file());
                 return f.open(QIODevice::WriteOnly) &&
                        f.resize(maxListBytes + 1); // sparse: takes no room on disk
             }},
            {"one word too many", "more than 10000 words",
             [](const ListFolder& lists) -> Placed {
                 lists.write(QByteArray::fromStdString(numberedWords(Declarations::capacity + 1)));
                 return true;
             }},
            // Commas and CRLF line ends: the message counts lines, not words.
            {"a very long word", "line 3 holds a word longer than 1000 letters",
             [](const ListFolder& lists) -> Placed {
                 lists.write("ok,fine\r\nagain\r\n" + QByteArray(maxWordLength + 1, 'x') + "\n");
                 return true;
             }},
            {"a 2 MiB word", "line 1 holds a word longer than 1000 letters",
             [](const ListFolder& lists) -> Placed {
                 lists.write(QByteArray(2 << 20, 'a'));
                 return true;
             }},
        };
        for (const BadList& row : platformBadLists())
            all.push_back(row);
        return all;
    }();
    return rows;
}

// The rows of a data-driven test, one per bad list, in the int column "row".
inline void addBadListRows() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(badLists().size()); ++row)
        QTest::newRow(badLists()[row].name) << row;
}

// While this lives, the thread reads no file that its user could not: on
// Linux root sets aside the capabilities that let it read any file, so that
// a test run as root, as CI runs, meets an unreadable file too.
class WithoutReadingAnyFile {
public:
    WithoutReadingAnyFile();
    ~WithoutReadingAnyFile();
    WithoutReadingAnyFile(const WithoutReadingAnyFile&) = delete;
    WithoutReadingAnyFile& operator=(const WithoutReadingAnyFile&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};
