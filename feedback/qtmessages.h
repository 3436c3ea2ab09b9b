// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

// Messages as QMessageBox: modal, no icon, the text always plain text (a word
// from a list file such as "<b>x</b>" is shown as typed, never as markup).
class QtMessages : public MessageService {
public:
    int showMessage(const QString& text, const QString& title, MessageKind kind) override;
};
