// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "wordlist.h"

#include <QByteArray>
#include <QString>

// The desktop's word lists: the N.dat files of a lists folder, named to the
// player by their whole path with the platform's separators. Only a plain
// file is read: a pipe would block the game for good, a device such as
// /dev/zero would never end.
class ListFiles : public ListSource {
public:
    explicit ListFiles(QString folder);

    std::u32string where(std::u32string_view file) const override;
    std::optional<std::u32string> read(std::u32string_view file, std::string& bytes) override;

private:
    QString path(std::u32string_view file) const;

    QString m_folder;
};

// Reads a list's bytes in `charset`, a name QStringDecoder knows (the
// locale's on Linux, the ANSI code page on Windows); an unknown one reads as
// UTF-8. A byte that is no character of the charset reads as U+FFFD.
Decoder charsetDecoder(const QByteArray& charset);
