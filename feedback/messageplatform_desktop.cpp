// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The desktop, Linux's and Windows'.
#include "messageplatform.h"

namespace messageplatform {

// Modal to its owner alone: the window manager keeps it in front of it.
Qt::WindowModality modality(const QWidget* owner) {
    return owner ? Qt::WindowModal : Qt::ApplicationModal;
}

// The window manager activates the owner again itself.
void closed(QWidget*) {}

} // namespace messageplatform
