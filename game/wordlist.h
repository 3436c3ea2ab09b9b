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

// The 8-bit character set of the user's locale, as a name QStringDecoder
// understands. The C locale's ASCII is read as UTF-8, its superset.
QByteArray systemCharset();

// Splits decoded list text into its fields, in order, appending them to
// `words`. Fields end at a comma or a line end (LF, CRLF or CR); spaces before
// a field are skipped; a field in double quotes loses its quotes and may hold
// commas. A blank line is an empty field. The end of the text is tested before
// every field, so a final line end adds no empty word. Stops at the first
// field past `capacity`, or at a field longer than maxWordLength characters:
// such a "word" is no word of a game, and scrambling it would take forever.
enum class SplitResult { Ok, TooManyWords, WordTooLong };
constexpr qsizetype maxWordLength = 1000;
SplitResult splitFields(QStringView text, qsizetype capacity, QList<QString>& words);

// Decodes list bytes with `charset` and splits them, replacing `words` with
// the fields. A list that cannot be used leaves `words` as it was and gives
// the cause in plain words.
std::optional<QString> parseWordList(QByteArrayView bytes, qsizetype capacity,
                                     QList<QString>& words,
                                     const QByteArray& charset = systemCharset());

// Reads and splits the list file at `path`, decoding it with `charset`, and
// replaces `words` with its fields. On failure `words` is left as it was.
std::optional<ListError> readWordList(const QString& path, qsizetype capacity,
                                      QList<QString>& words,
                                      const QByteArray& charset = systemCharset());
