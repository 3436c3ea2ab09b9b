// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "listfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Finds word lists by name in one folder, loads a list whole into the caller's buffer, and makes
// the decoder that turns such bytes into text. A read answers with the cause of its failure, or
// nullopt once the buffer holds the list.
std::u32string ours(const QString& text) {
    return text.toStdU32String();
}

} // namespace

ListFiles::ListFiles(QString folder)
    : m_folder(std::move(folder)) {}

QString ListFiles::path(std::u32string_view file) const {
    return QDir(m_folder).filePath(QString::fromUcs4(file.data(), qsizetype(file.size())));
}

std::u32string ListFiles::where(std::u32string_view file) const {
    return ours(QDir::toNativeSeparators(path(file)));
}

std::optional<std::u32string> ListFiles::read(std::u32string_view file, std::string& bytes) {
    const QString path = this->path(file);
    const QFileInfo info(path);
    // The order picks the cause: a folder or a missing path would also fail isFile().
    if (info.isDir())
        return listcause::isFolder();
    if (!info.exists())
        return listcause::doesNotExist();
    if (!info.isFile())
        return listcause::notPlainFile();
    if (std::size_t(info.size()) > maxListBytes)
        return listcause::tooLarge();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return listcause::cannotOpen(ours(f.errorString()));
    // One byte past what the file held, to see whether it grew.
    bytes.resize(std::min(std::size_t(info.size()), maxListBytes) + 1);
    const qint64 read = f.read(bytes.data(), qint64(bytes.size()));
    if (read < 0 || f.error() != QFileDevice::NoError)
        return listcause::cannotRead(ours(f.errorString()));
    // Only a file seen at exactly maxListBytes can get here: a smaller one's buffer, its size plus
    // one, caps the read at the limit.
    if (std::size_t(read) > maxListBytes) // it grew since we looked
        return listcause::tooLarge();
    // An unchanged 100-byte file was given 101 bytes and leaves with 100.
    bytes.resize(std::size_t(read));
    return std::nullopt;
}

Decoder charsetDecoder(const QByteArray& charset) {
    return [charset](std::string_view bytes) {
        // Made anew for each call, as a decoder carries an unfinished character over to its next
        // input.
        QStringDecoder decoder(charset.constData());
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        return text.toStdU32String();
    };
}
