// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Scripted stand-ins for the windows, the feedback services, the clock, the
// faults of a run and the lists folder, so whole games can be played in a
// test. They write one shared log of what the player would see and hear, in
// order.

#include "faults.h"
#include "feedback.h"
#include "random.h"
#include "view.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <stdexcept>

// A clock that reads `start` and then a large odd step more at each reading,
// so that every reseed gives other draws, the same in every run.
inline RandomSource::Clock steppingClock(std::uint64_t start = 1) {
    return [now = start]() mutable { return now += 7919; };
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

struct Shown {
    QString text;
    QString title;
    MessageKind kind;
    bool clockOn; // whether the game clock was running while it was open
};

class FakeMessages : public MessageService {
public:
    explicit FakeMessages(QStringList& log)
        : m_log(log) {}

    QList<Shown> shown;
    QList<MessageResult> answers; // for Yes-and-No messages, in turn; No when none left
    std::function<bool()> clockOn = [] { return false; };
    std::function<void()> whileOpen = [] {}; // what happens while a message is open

    MessageResult showMessage(const QString& text, const QString& title,
                              MessageKind kind) override {
        shown.append({text, title, kind, clockOn()});
        whileOpen();
        m_log << QStringLiteral("message %1: %2").arg(title, text);
        if (kind == MessageKind::Ok)
            return MessageResult::Ok;
        return answers.isEmpty() ? MessageResult::No : answers.takeFirst();
    }

private:
    QStringList& m_log;
};

class FakeSound : public SoundService {
public:
    explicit FakeSound(QStringList& log)
        : m_log(log) {}

    // A cue that throws instead of playing, to put an error into a handler.
    QString failOn;

    void SoundCue(const QString& fileName) override {
        if (fileName == failOn)
            throw std::overflow_error("counter out of range");
        m_log << QStringLiteral("sound ") + fileName;
    }

private:
    QStringList& m_log;
};

class FakeView : public GameView, public Navigator {
public:
    explicit FakeView(QStringList& log)
        : m_log(log) {}

    QString scrambled, answer;
    Box focus = Box::Scrambled;
    int caret = -1;
    bool clock = false, gameShown = false, optionsShown = true, ended = false;
    int timeShown = -1, solvedShown = -1, goalShown = -1;
    QStringList announced;

    QString text(Box box) const override { return box == Box::Scrambled ? scrambled : answer; }
    void setText(Box box, const QString& text) override {
        (box == Box::Scrambled ? scrambled : answer) = text;
        if (box == Box::Scrambled && !text.isEmpty())
            m_log << QStringLiteral("shows ") + text;
    }
    void setFocus(Box box) override {
        focus = box;
        caret = -1;
    }
    void setCaret(Box, int position) override { caret = position; }
    void startClock() override { clock = true; }
    void setClockEnabled(bool enabled) override { clock = enabled; }
    void showGame() override { gameShown = true; }
    void hideGame() override { gameShown = false; }
    void showOptions() override { optionsShown = true; }
    void hideOptions() override { optionsShown = false; }
    void endProgram() override {
        ended = true;
        m_log << QStringLiteral("end");
    }
    void showProgress(int timeLeft, int solved, int goal) override {
        timeShown = timeLeft;
        solvedShown = solved;
        goalShown = goal;
    }
    void announce(const QString& text) override { announced << text; }

private:
    QStringList& m_log;
};
