// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

QString ListError::message() const {
    return QStringLiteral("The word list \"%1\" cannot be used: %2.")
        .arg(QDir::toNativeSeparators(file), cause);
}

namespace {

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}
bool endsField(QChar c) {
    return c == u',' || isLineEnd(c);
}

// The line, counting from 1, that position `at` of the text is on.
qsizetype lineOf(QStringView text, qsizetype at) {
    qsizetype line = 1;
    for (qsizetype i = 0; i < at; ++i)
        if (text[i] == u'\n' ||
            (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++line;
    return line;
}

} // namespace

SplitResult splitFields(QStringView text, qsizetype capacity, QList<QStringView>& words,
                        qsizetype* stoppedAt) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (words.size() >= capacity)
            return SplitResult::TooManyWords;
        while (i < n && text[i] == u' ')
            ++i;
        qsizetype start = i;
        qsizetype end = i;
        if (i < n && text[i] == u'"') {
            // A quote also stops at a line end, so one stray quote cannot
            // swallow the rest of the list. Text after the closing quote, up
            // to the separator, is dropped.
            start = ++i;
            while (i < n && text[i] != u'"' && !isLineEnd(text[i]))
                ++i;
            end = i;
            while (i < n && !endsField(text[i]))
                ++i;
        } else {
            while (i < n && !endsField(text[i]))
                ++i;
            end = i;
        }
        if (end - start > maxWordLength) {
            if (stoppedAt)
                *stoppedAt = start;
            return SplitResult::WordTooLong;
        }
        words.append(text.sliced(start, end - start));
        if (i < n)
            i += (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
    }
    return SplitResult::Ok;
}

std::optional<ListError> readWordList(const QString& path, qsizetype capacity, WordList& list,
                                      const QByteArray& charset) {
    const auto fail = [&](const QString& cause) { return ListError{path, cause}; };

    // Only a plain file is read: a pipe would block the game for good, a
    // device such as /dev/zero would never end.
    const QFileInfo info(path);
    if (info.isDir())
        return fail(QStringLiteral("it is a folder, not a file"));
    if (!info.exists())
        return fail(QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return fail(QStringLiteral("it is not a plain file"));
    if (info.size() > maxListBytes)
        return fail(QStringLiteral("the file is larger than %1 MiB").arg(maxListBytes >> 20));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    // One byte past what the file held, to see whether it grew; read() sizes
    // its buffer by what it is asked for.
    const QByteArray bytes = file.read(std::min<qint64>(info.size(), maxListBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    if (bytes.size() > maxListBytes) // it grew since we looked
        return fail(QStringLiteral("the file is larger than %1 MiB").arg(maxListBytes >> 20));
    file.close();

    if (auto cause = parseWordList(bytes, capacity, list, charset))
        return fail(*cause);
    return std::nullopt;
}

std::optional<QString> parseWordList(QByteArrayView bytes, qsizetype capacity, WordList& list,
                                     const QByteArray& charset) {
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    list.text = decoder.decode(bytes);
    list.words.clear();

    qsizetype stoppedAt = 0;
    switch (splitFields(list.text, capacity, list.words, &stoppedAt)) {
    case SplitResult::Ok:
        return std::nullopt;
    case SplitResult::TooManyWords:
        return QStringLiteral("it holds more than %1 words").arg(capacity);
    case SplitResult::WordTooLong:
        return QStringLiteral("line %1 holds a word longer than %2 letters")
            .arg(lineOf(list.text, stoppedAt))
            .arg(maxWordLength);
    }
    return std::nullopt;
}
