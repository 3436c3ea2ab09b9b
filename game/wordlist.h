// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Why a word list could not be used: the file as the player would look for it
// and the cause in plain words. The windows turn it into a message.
struct ListError {
    QString file;
    QString cause;

    QString message() const;
};

// A decoded list and its fields, as views into the text.
struct WordList {
    QString text;
    QList<QStringView> words;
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
constexpr qsizetype maxWordLength = 1000;
// Far above any usable list (10,000 words of at most 1,000 letters), and a
// bound on what a bad file can make the game read.
constexpr qsizetype maxListBytes = qsizetype(48) << 20;
// On WordTooLong, `stoppedAt` (if given) is where that word starts.
SplitResult splitFields(QStringView text, qsizetype capacity, QList<QStringView>& words,
                        qsizetype* stoppedAt = nullptr);

// Decodes list bytes with `charset` (a name QStringDecoder understands; an
// unknown one reads as UTF-8) and splits them into `list`. A list that
// cannot be used gives the cause in plain words.
std::optional<QString> parseWordList(QByteArrayView bytes, qsizetype capacity, WordList& list,
                                     const QByteArray& charset);

// Reads, decodes and splits the list file at `path` into `list`.
std::optional<ListError> readWordList(const QString& path, qsizetype capacity, WordList& list,
                                      const QByteArray& charset);
