// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "form2.h"

#include "dom.h"
#include "game.h"

#include <algorithm>
#include <stdexcept>

using emscripten::val;

namespace page {
namespace {

// The word letter by letter, for a screen reader to spell after reading it.
std::u32string spelled(std::u32string_view word) {
    std::u32string letters;
    for (char32_t c : word) {
        if (!letters.empty())
            letters += U' ';
        letters += c;
    }
    return letters;
}

// The key code a letter key has, 65 to 90 for A to Z whatever the case, as
// the game's keyLetter reads it; 0 for anything else.
int keyCodeOf(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return int(c - U'a') + 65;
    if (c >= U'A' && c <= U'Z')
        return int(c - U'A') + 65;
    return 0;
}

} // namespace

Form2::Form2()
    : m_window(dom::byId("Form2"))
    , txtScrambled(dom::byId("txtScrambled"))
    , txtAnswer(dom::byId("txtAnswer"))
    , lblProgress(dom::byId("lblProgress")) {
    dom::on(dom::byId("play"), "submit", [this](const val&) { cmdAnswer_Click(); });
    dom::on(txtScrambled, "keydown", [this](const val& event) {
        const std::u32string key = dom::text(event["key"]);
        // A key of a composition, or a phone keyboard's, names no letter:
        // its text comes as input.
        if (key.size() != 1 || event["isComposing"].as<bool>())
            return;
        if (txtScrambled_KeyDown(keyCodeOf(key[0])))
            event.call<void>("preventDefault");
    });
    // Text put into the locked box otherwise: glue.js has stopped it where
    // the browser lets it stop; a composition it cannot stop is undone.
    dom::on(txtScrambled, "beforeinput", [this](const val& event) {
        if (event["cancelable"].as<bool>() && !event["data"].isNull())
            typedInScrambled(dom::text(event["data"]));
    });
    dom::on(txtScrambled, "compositionend", [this](const val& event) {
        txtScrambled.set("value", dom::js(m_shown));
        if (!event["data"].isNull())
            typedInScrambled(dom::text(event["data"]));
    });
    dom::on(txtScrambled, "input", [this](const val&) {
        if (dom::text(txtScrambled["value"]) != m_shown)
            txtScrambled.set("value", dom::js(m_shown));
    });
}

void Form2::forwardTo(Game& game) {
    m_game = &game;
}

Game& Form2::game() const {
    if (!m_game)
        throw std::logic_error("the game window got an event before it was given its game");
    return *m_game;
}

void Form2::cmdAnswer_Click() {
    game().answer();
}

void Form2::tmrTime_Timer() {
    // A repeating clock: the next second is due before this one is
    // handled, and a message of this one stops it.
    tickIn(1000);
    game().tick();
}

bool Form2::txtScrambled_KeyDown(int keyCode) {
    return game().scrambledKeyDown(keyCode);
}

void Form2::typedInScrambled(std::u32string_view typed) {
    if (typed.empty() || !txtScrambled_KeyDown(keyCodeOf(typed[0])))
        return;
    if (typed.size() > 1) {
        txtAnswer.set("value", dom::js(text(Box::Answer) + std::u32string(typed.substr(1))));
        setCaret(Box::Answer, int(typed.size()));
    }
}

val Form2::box(Box b) const {
    return b == Box::Scrambled ? txtScrambled : txtAnswer;
}

std::u32string Form2::text(Box b) const {
    return dom::text(box(b)["value"]);
}

void Form2::setText(Box b, std::u32string_view text) {
    box(b).set("value", dom::js(text));
    if (b != Box::Scrambled)
        return;
    m_shown = text;
    dom::setText(dom::byId("spelled"), spelled(text));
    // The box holds the longest word of a category; a longer word of a
    // player's own list shows whole in smaller letters (style.css).
    txtScrambled["style"].call<void>("setProperty", std::string("--letters"),
                                     std::max<int>(10, int(text.size())));
}

void Form2::setFocus(Box b) {
    box(b).call<void>("focus");
}

void Form2::setCaret(Box b, int position) {
    box(b).call<void>("setSelectionRange", position, position);
}

void Form2::tickIn(double milliseconds) {
    if (m_timer >= 0)
        dom::cancel(m_timer);
    m_due = dom::now() + milliseconds;
    m_timer = dom::after(int(milliseconds), [this] {
        m_timer = -1;
        tmrTime_Timer();
    });
}

void Form2::startClock() {
    m_rest = -1;
    tickIn(1000);
}

void Form2::setClockEnabled(bool enabled) {
    if (!enabled) {
        if (m_timer >= 0) {
            m_rest = std::max(m_due - dom::now(), 0.0);
            dom::cancel(m_timer);
            m_timer = -1;
        }
        return;
    }
    if (m_timer >= 0)
        return;
    tickIn(m_rest >= 0 ? std::max(m_rest, 1.0) : 1000);
    m_rest = -1;
}

void Form2::showGame() {
    m_window.set("hidden", false);
}

void Form2::hideGame() {
    m_window.set("hidden", true);
}

void Form2::showProgress(int timeLeft, int solved, int goal) {
    dom::setText(lblProgress, progressText(timeLeft, solved, goal));
}

void Form2::announce(std::u32string_view text) {
    dom::setText(dom::byId("notice"), text);
}

} // namespace page
