// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: Qt's event loop never returns to main() on a page (the
// browser runs it), and told to end it carries on. So the run ends here as
// far as the player can tell: every window goes, and the page is told, which
// then says that the game has ended and offers another (index.html). The
// program itself stays, idle, until the page is closed or loaded again.
#include "endrun.h"

#include <QApplication>
#include <QWidget>

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, zd_tell_page_ended, (), {
    window.dispatchEvent(new CustomEvent('zembra-dazod-ended'));
});
// clang-format on

} // namespace

void endRun() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
    zd_tell_page_ended();
}
