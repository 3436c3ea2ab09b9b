// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "adapt.h"

#include "desktopcolours.h"
#include "fixedsize.h"
#include "visiblefocus.h"

#include <QApplication>

namespace desktop {

void adapt(QApplication& app, Faults& faults) {
    keepMessageBoxesAtSize(faults, app);
    followDesktopColours(faults);
    useVisibleFocus();
}

} // namespace desktop
