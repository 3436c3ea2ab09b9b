// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "feedback.h"

#include <functional>

class QWidget;

// Messages as QMessageBox: modal, no icon, the text always plain text (a word
// from a list file such as "<b>x</b>" is shown as typed, never as markup).
//
// Each message opens over the window `owner` names when it is shown, modal to
// that window and centred on it, whichever program's window the player last
// clicked. With no owner a message has no parent and is modal to the whole
// program.
class QtMessages : public MessageService {
public:
    explicit QtMessages(std::function<QWidget*()> owner = {});

    MessageResult showMessage(std::u32string_view text, std::u32string_view title,
                              MessageKind kind) override;

private:
    std::function<QWidget*()> m_owner;
};
