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

    // The height at which the caption, wrapped at `width`, shows whole with
    // room around it, so that it does not touch the button's edges; more than
    // any button has where one of its words is wider than that.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea(const QStyleOptionButton& option) const;
};
