// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "view.h"
#include "wordlist.h"

#include <emscripten/val.h>

#include <functional>
#include <optional>

class MessageService;
class RandomSource;

namespace page {

// The options window of the page (index.html's #form1): the word length,
// the number of words and the time limit as the page's <select>s, and Start
// Game. Enter anywhere in it starts a game, from a list too; its close box
// ends the run. It is the game's way to the options and to the end of the
// run.
class form1 : public Navigator {
public:
    using StartGame = std::function<std::optional<ListError>(int, int, int)>;

    form1(RandomSource& random, StartGame start, MessageService& messages);

    void showOptions() override;
    void hideOptions() override;
    void endProgram() override;

private:
    void Form_Load();
    void cmdStart_Click();
    void Form_Unload();

    RandomSource& m_random;
    StartGame m_start;
    MessageService& m_messages;

    emscripten::val m_window;
    emscripten::val cmbLength;
    emscripten::val cmbNumber;
    emscripten::val CmbTime;
};

} // namespace page
