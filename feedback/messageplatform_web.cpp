// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser, Qt's wasm platform.
#include "messageplatform.h"

#include <QWidget>

namespace messageplatform {

// A message box modal to one window is a sheet (Qt::Sheet), which Qt's wasm
// platform does not take for a dialog: it shows it across the whole page
// with no title. Modal to the page, it is a dialog with its title, centred
// over its owner; and the page holds nothing else to use meanwhile.
Qt::WindowModality modality(const QWidget*) {
    return Qt::ApplicationModal;
}

// Qt's wasm platform has no window manager: a closed dialog leaves no
// window active, and the keys would go nowhere until the player clicked.
void closed(QWidget* owner) {
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace messageplatform
