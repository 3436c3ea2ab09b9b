// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

// The page's elements as the front end reaches them: by id, their text as
// the game's (std::u32string, one element a letter), and their events.
namespace dom {

using emscripten::val;

val byId(const char* id);

// JavaScript's strings and the game's text, both ways.
val js(std::u32string_view text);
std::u32string text(const val& string);

// Sets what `element` shows: always as plain text, never as markup, so
// that a word of a player's list shows as it stands.
void setText(val element, std::u32string_view text);

// Runs `handler` with the event each time `type` happens on `target`. The
// page has one thread: an event that comes while the game waits (for a
// message, a cue or a list) waits in turn and is handled after, in order.
using Handler = std::function<void(const val& event)>;
void on(const val& target, const char* type, Handler handler);

// Runs `handler` once, `milliseconds` from now, as an event; cancel() with
// the number it gives stops it.
int after(int milliseconds, std::function<void()> handler);
void cancel(int timer);

// Milliseconds since the page loaded, as the page's clock reads them.
double now();

} // namespace dom
