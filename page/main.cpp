// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The page's program: builds every part and hands each what it needs (the
// page's clock, its lists and decoding, its messages and sound), then
// returns; the page's events drive the game from then on.
#include "declarations.h"
#include "dom.h"
#include "form1.h"
#include "form2.h"
#include "game.h"
#include "pagelists.h"
#include "pagemessages.h"

namespace {

// The whole program, alive as long as the page: its parts refer to one
// another, so it is made once and never moved.
struct Program {
    PageLists lists;
    Declarations state{lists, decodeUtf8, RandomSource::wallClock};
    PageMessages messages;
    PageSound sound;
    page::form1 options{state.random(), [this](int l, int n, int t) { return game.start(l, n, t); },
                        messages};
    page::Form2 window;
    Game game{state, window, options, messages, sound};

    Program() { window.forwardTo(game); }
};

} // namespace

int main() {
    static Program program;
    dom::byId("loading").set("hidden", true);
    program.options.showOptions();
    return 0;
}
