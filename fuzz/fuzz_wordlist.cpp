// libFuzzer target: any bytes as a word-list file. The reader must never
// crash, hang or leak, and what it gives back must hold to its promises: at
// most `capacity` words of at most maxWordLength characters, or a cause and
// the words untouched. A loaded list is then dealt from, as a game would.
#include "declarations.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the decoder, so both an 8-bit and the UTF-8 path
    // are exercised.
    const QByteArray charset = size > 0 && (data[0] & 1) ? "ISO-8859-1" : "UTF-8";
    const QByteArrayView bytes(data, qsizetype(size));

    QList<QString> words{QStringLiteral("untouched")};
    const auto cause = parseWordList(bytes, Declarations::capacity, words, charset);
    if (cause) {
        if (cause->isEmpty() || words != QList<QString>{QStringLiteral("untouched")})
            std::abort();
        return 0;
    }
    if (words.size() > Declarations::capacity)
        std::abort();
    for (const QString& w : words)
        if (w.size() > maxWordLength)
            std::abort();

    static Declarations state(QString(), [] { return std::uint64_t{42}; });
    for (qsizetype i = 0; i < words.size(); ++i)
        state.dazod[i + 1] = words[i];
    for (qsizetype i = words.size() + 1; i <= state.wordCount; ++i)
        state.dazod[i] = QString();
    state.wordCount = words.size();
    state.dealWord();
    if (state.scrambledWord.size() != state.currentWord.size() || state.chances != 3)
        std::abort();
    return 0;
}
