// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The list files a game cannot start with, one row per cause: how to put such
// a 4.dat into a lists folder, and what the game must say of it. The word-list
// test checks the error the core returns for each row; the bad-lists test,
// through the real windows, the message the player is shown and that the
// options window stays usable.

#include "declarations.h"
#include "fakes.h"
#include "wordlist.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <iterator>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

struct BadList {
    const char* name;
    const char* cause;                     // part of the message that names it
    bool (*make)(const ListFolder& lists); // puts the bad 4.dat in place
};

// `count` lines, each a word of its own: w1, w2 and so on.
inline QByteArray numberedWords(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "w" + QByteArray::number(i) + "\n";
    return bytes;
}

// Each row is started under WithoutReadingAnyFile (below), so that a run as
// root meets the unreadable one too.
inline const BadList badLists[] = {
    {"missing", "does not exist", [](const ListFolder&) { return true; }},
    {"a folder", "is a folder", [](const ListFolder& lists) { return QDir().mkdir(lists.file()); }},
    {"a pipe", "not a plain file",
     [](const ListFolder& lists) {
         return mkfifo(QFile::encodeName(lists.file()).constData(), 0600) == 0;
     }},
    {"a device", "not a plain file",
     [](const ListFolder& lists) { return QFile::link("/dev/zero", lists.file()); }},
    {"too large", "larger than 48 MiB",
     [](const ListFolder& lists) {
         QFile f(lists.file());
         return f.open(QIODevice::WriteOnly) &&
                f.resize(maxListBytes + 1); // sparse: takes no room on disk
     }},
    {"one word too many", "more than 10000 words",
     [](const ListFolder& lists) {
         lists.write(numberedWords(Declarations::capacity + 1));
         return true;
     }},
    // Commas and CRLF line ends: the message counts lines, not words.
    {"a very long word", "line 3 holds a word longer than 1000 letters",
     [](const ListFolder& lists) {
         lists.write("ok,fine\r\nagain\r\n" + QByteArray(maxWordLength + 1, 'x') + "\n");
         return true;
     }},
    {"a 2 MiB word", "line 1 holds a word longer than 1000 letters",
     [](const ListFolder& lists) {
         lists.write(QByteArray(2 << 20, 'a'));
         return true;
     }},
    {"unreadable", "cannot be opened",
     [](const ListFolder& lists) {
         lists.write("cat\n");
         return QFile::setPermissions(lists.file(), QFileDevice::WriteOwner);
     }},
};

// The rows of a data-driven test, one per bad list, in the int column "row".
inline void addBadListRows() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(badLists)); ++row)
        QTest::newRow(badLists[row].name) << row;
}

// Root reads any file: while this lives, the thread sets aside the two
// capabilities that let it (they stay permitted and come back after), so
// that a test run as root, as CI runs, meets an unreadable file too.
class WithoutReadingAnyFile {
public:
    WithoutReadingAnyFile() {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutReadingAnyFile() {
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutReadingAnyFile(const WithoutReadingAnyFile&) = delete;
    WithoutReadingAnyFile& operator=(const WithoutReadingAnyFile&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_reduced = false;
};
