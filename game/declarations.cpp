// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "declarations.h"

#include "options.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

Declarations::Declarations(QString listsFolder, RandomSource::Clock clock, QByteArray charset)
    : dazod(2) // index 0 unused; index 1 the empty text a deal from no words finds
    , m_listsFolder(std::move(listsFolder))
    , m_random(std::move(clock))
    , m_charset(std::move(charset)) {}

std::optional<ListError> Declarations::startGame(int lengthPosition, int numberPosition,
                                                 int timePosition) {
    if (auto file = options::categoryFile(lengthPosition))
        listFile = *file;
    if (auto g = options::goalFor(numberPosition))
        goal = *g;
    if (auto seconds = options::secondsFor(timePosition))
        timeLeft = *seconds;

    if (auto error = loadWordList())
        return error;
    solved = 0;
    return std::nullopt;
}

QString Declarations::listPath() const {
    return QDir(m_listsFolder).filePath(listFile);
}

std::optional<ListError> Declarations::loadWordList() {
    WordList list;
    if (auto error = readWordList(listPath(), capacity, list, m_charset))
        return error;
    setWords(list.words);
    return std::nullopt;
}

void Declarations::setWords(const QList<QStringView>& words) {
    // Entries above wordCount are always empty, so a shorter list leaves no
    // word of a longer one behind, and a deal from an empty list finds the
    // empty text at index 1.
    const qsizetype count = words.size();
    if (count > capacity)
        throw std::length_error("more words than the store holds");
    // The store takes its full size at the first load, not at start-up,
    // where its memory would be taken before the first paint.
    if (dazod.size() < capacity + 1)
        dazod.resize(capacity + 1);
    // setUnicode reuses an entry's buffer when it is large enough, so a
    // reload makes no allocation per word. An entry shared with currentWord
    // is copied first, and currentWord keeps its text.
    for (qsizetype i = 0; i < count; ++i)
        dazod[i + 1].setUnicode(words[i].data(), words[i].size());
    for (qsizetype i = count + 1; i <= wordCount; ++i)
        dazod[i] = QString();
    wordCount = count;
}

std::int16_t rangeFromDraw(std::int16_t upper, std::int16_t lower, float r) {
    Checked<std::int16_t> span = upper;
    span -= lower;
    span += 1;
    // floor(span * r) + lower, with lower added as a whole number: adding it
    // in single precision first rounds the top draw up to upper + 1 whenever
    // the span is a power of two (1, 2, 4, ... words).
    Checked<std::int16_t> result = static_cast<long long>(std::floor(static_cast<float>(span) * r));
    result += lower;
    return result;
}

std::int16_t Declarations::randomRange(std::int16_t upper, std::int16_t lower) {
    m_random.reseed();
    return rangeFromDraw(upper, lower, m_random.draw());
}

void Declarations::dealWord() {
    chances = 3;
    pickIndex = randomRange(wordCount, 1);
    currentWord = dazod[pickIndex];
    scrambledWord = scrambleWord(currentWord);
}

QString Declarations::scrambleWord(const QString& word) {
    // Each character in turn goes to a free slot chosen uniformly at random,
    // found by drawing again until a free one comes up. Every arrangement is
    // equally likely, the unchanged word among them.
    const qsizetype n = word.size();
    QList<bool> taken(n, false);
    QString arranged(n, QChar());
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype s;
        do {
            s = static_cast<qsizetype>(std::floor(static_cast<float>(n) * m_random.draw()));
        } while (taken[s]);
        taken[s] = true;
        arranged[s] = word[i];
    }
    return arranged;
}

bool Declarations::inList(const QString& text) const {
    // Compared as plain UTF-16 code units, which the standard library
    // inlines. QString's operator== (and QString::utf16(), which may
    // reallocate) cost an out-of-line call per word, which shows over a full
    // store.
    const auto units = [](const QString& s) {
        const QStringView view(s);
        return std::u16string_view(view.utf16(), std::size_t(view.size()));
    };
    const std::u16string_view wanted = units(text);
    const auto first = dazod.cbegin() + 1;
    const auto last = first + qsizetype(wordCount);
    return std::any_of(first, last, [&](const QString& w) { return units(w) == wanted; });
}

QString keyLetter(int keyCode) {
    if (keyCode < 65 || keyCode > 90)
        return QString();
    return QString(QChar(u'a' + (keyCode - 65)));
}
