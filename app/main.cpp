// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "application.h"
#include "platform.h"
#include "program.h"
#include "system.h"

#include <optional>

// Starts the game: the options window, then the event loop. The word lists
// and the sounds are looked for beside the program.
int main(int argc, char* argv[]) {
    int status = 0;
    int endedBy = 0;
    {
        std::optional<OpeningDisplay> opening(std::in_place);
        Application app(argc, argv);
        opening.reset();
        setUpApplication(app, app);
        Program program(QCoreApplication::applicationDirPath(), app);
        program.options.show();
        status = app.run();
        endedBy = app.endingSignal();
    }
    // The windows are gone and the sound device is closed by now.
    if (endedBy != 0)
        sys::endBySignal(endedBy);
    return status;
}
