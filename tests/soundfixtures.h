// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// What the sound test needs of the platform, each platform's in a file of
// its own (soundfixtures_posix.cpp, soundfixtures_windows.cpp).

#include <QString>

// How many bytes SDL's disk device may have written that its file does not
// show yet.
qsizetype heldBackBy(const QString& deviceFile);

// A sound module whose load does not end until this goes, at `path`.
class HungModule {
public:
    explicit HungModule(const QString& folder);
    ~HungModule();
    HungModule(const HungModule&) = delete;
    HungModule& operator=(const HungModule&) = delete;

    bool made() const { return m_made; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_made = false;
    void* m_release = nullptr;
};
