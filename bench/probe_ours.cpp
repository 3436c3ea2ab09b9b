// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The real program, built with a probe: `probe_ours startup HOME` prints the
// moment (CLOCK_MONOTONIC ns) its options window is first exposed and the
// peak RSS then, and quits; `probe_ours game HOME` then also presses Start
// Game and prints how long until the game window is exposed showing the first
// scrambled word. HOME holds lists/ and sounds/.
#include "application.h"
#include "probe.h"
#include "program.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[]) {
    Application app(argc, argv);
    if (argc < 3)
        return 2;
    const bool game = std::strcmp(argv[1], "game") == 0;
    setUpApplication(app, app);
    Program program(QString::fromLocal8Bit(argv[2]), app);

    FirstExpose watch;
    app.installEventFilter(&watch);
    long long pressed = 0;
    watch.match = [&](QWindow* w) { return w == program.options.windowHandle(); };
    watch.then = [&] {
        report("exposed", monotonicNs());
        if (!game) {
            lingerThenQuit();
            return;
        }
        watch.match = [&](QWindow* w) {
            const Form2& window = program.gameWindow();
            return w == window.windowHandle() &&
                   !window.findChild<QLineEdit*>("txtScrambled")->text().isEmpty();
        };
        watch.then = [&] {
            report("game", monotonicNs() - pressed);
            QCoreApplication::exit(0);
        };
        QTimer::singleShot(0, [&] {
            pressed = monotonicNs();
            program.options.findChild<QPushButton*>("cmdStart")->click();
        });
    };
    program.options.show();
    return app.exec();
}
