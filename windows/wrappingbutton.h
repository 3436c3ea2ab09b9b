// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

class QStyleOptionButton;

// A push button whose caption wraps onto more lines when the button is too
// narrow for it, instead of being cut off ("Start Game" on a square button).
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Whether the caption, wrapped, shows whole at that size with room
    // around it, so that it does not touch the button's edges.
    bool captionFits(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea(const QStyleOptionButton& option) const;
};
