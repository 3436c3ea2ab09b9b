// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// What the tests of the desktop's windows and files add to the scripted
// stand-ins of fakes.h: a real lists folder, the faults of a run, and the
// game's text as Qt's, to compare with what the windows show.

#include "fakes.h"
#include "faults.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

inline QString qt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

template <typename Texts> QStringList qtList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts)
        list << qt(text);
    return list;
}

// A lists folder of its own whose 4.dat, the list of the first word length,
// holds `list`; with a null list the folder starts empty.
struct ListFolder {
    QTemporaryDir dir;

    explicit ListFolder(const QByteArray& list) {
        if (!list.isNull())
            write(list);
    }

    QString path() const { return dir.path(); }
    QString file(const QString& name = QStringLiteral("4.dat")) const { return dir.filePath(name); }

    // Writes `bytes` as the list file `name`, over what it held.
    void write(const QByteArray& bytes) const { write(QStringLiteral("4.dat"), bytes); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture list %s", qPrintable(f.fileName()));
    }
};

// The faults of a run that only records what is reported.
class FakeFaults : public Faults {
public:
    QStringList reports;
    bool end = false;

    void report(const QString& what) override { reports << what; }
    bool ending() const override { return end; }
};
