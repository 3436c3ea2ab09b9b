// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Scripted stand-ins for the windows, the feedback services, the clock and
// the lists, so whole games can be played in a test with the standard
// library alone. They write one shared log of what the player would see and
// hear, in order.

#include "feedback.h"
#include "random.h"
#include "text.h"
#include "view.h"
#include "wordlist.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::u32string>;

// A clock that reads `start` and then a large odd step more at each reading,
// so that every reseed gives other draws, the same in every run.
inline RandomSource::Clock steppingClock(std::uint64_t start = 1) {
    return [now = start]() mutable { return now += 7919; };
}

// Lists held in memory: 4.dat, the list of the first word length, holds
// `list`; a list never written cannot be had ("does not exist").
class MemoryLists : public ListSource {
public:
    explicit MemoryLists(std::string list = {}) { write(std::move(list)); }

    std::map<std::u32string, std::string> files;

    void write(std::string bytes) { write(U"4.dat", std::move(bytes)); }
    void write(const std::u32string& name, std::string bytes) { files[name] = std::move(bytes); }

    std::u32string where(std::u32string_view file) const override {
        return U"lists/" + std::u32string(file);
    }
    std::optional<std::u32string> read(std::u32string_view file, std::string& bytes) override {
        const auto found = files.find(std::u32string(file));
        if (found == files.end())
            return listcause::doesNotExist();
        bytes = found->second;
        return std::nullopt;
    }
};

// `count` lines, each a word of its own: w1, w2 and so on.
inline std::string numberedWords(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "w" + std::to_string(i) + "\n";
    return bytes;
}

// `text` with its characters in order: two words are made of the same
// letters, each as often, when their sorted texts are equal.
inline std::u32string sorted(std::u32string text) {
    std::sort(text.begin(), text.end());
    return text;
}

struct Shown {
    std::u32string text;
    std::u32string title;
    MessageKind kind;
    bool clockOn; // whether the game clock was running while it was open
};

class FakeMessages : public MessageService {
public:
    explicit FakeMessages(Log& log)
        : m_log(log) {}

    std::vector<Shown> shown;
    std::deque<MessageResult> answers; // for Yes-and-No messages, in turn; No when none left
    std::function<bool()> clockOn = [] { return false; };
    std::function<void()> whileOpen = [] {}; // what happens while a message is open

    MessageResult showMessage(std::u32string_view text, std::u32string_view title,
                              MessageKind kind) override {
        shown.push_back({std::u32string(text), std::u32string(title), kind, clockOn()});
        whileOpen();
        m_log.push_back(U"message " + std::u32string(title) + U": " + std::u32string(text));
        if (kind == MessageKind::Ok || answers.empty())
            return kind == MessageKind::Ok ? MessageResult::Ok : MessageResult::No;
        const MessageResult answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    Log& m_log;
};

class FakeSound : public SoundService {
public:
    explicit FakeSound(Log& log)
        : m_log(log) {}

    // A cue that throws instead of playing, to put an error into a handler.
    std::u32string failOn;

    void SoundCue(std::u32string_view fileName) override {
        if (fileName == failOn)
            throw std::overflow_error("counter out of range");
        m_log.push_back(U"sound " + std::u32string(fileName));
    }

private:
    Log& m_log;
};

class FakeView : public GameView, public Navigator {
public:
    explicit FakeView(Log& log)
        : m_log(log) {}

    std::u32string scrambled, answer;
    Box focus = Box::Scrambled;
    int caret = -1;
    bool clock = false, gameShown = false, optionsShown = true, ended = false;
    int timeShown = -1, solvedShown = -1, goalShown = -1;
    std::vector<std::u32string> announced;

    std::u32string text(Box box) const override {
        return box == Box::Scrambled ? scrambled : answer;
    }
    void setText(Box box, std::u32string_view text) override {
        (box == Box::Scrambled ? scrambled : answer) = text;
        if (box == Box::Scrambled && !text.empty())
            m_log.push_back(U"shows " + std::u32string(text));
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
        m_log.push_back(U"end");
    }
    void showProgress(int timeLeft, int solved, int goal) override {
        timeShown = timeLeft;
        solvedShown = solved;
        goalShown = goal;
    }
    void announce(std::u32string_view text) override { announced.emplace_back(text); }

private:
    Log& m_log;
};
