// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "wrappingbutton.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace {

constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

QRect WrappingButton::captionArea(const QStyleOptionButton& option) const {
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(2, 0, -2, 0);
}

int WrappingButton::heightForWidth(int width) const {
    // The style's margins around the caption do not depend on the height.
    constexpr int tall = 1 << 16;
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, tall);
    const QRect area = captionArea(option);
    const QFontMetricsF metrics(font());
    // Half a letter's room each side and half a line above and below.
    const qreal across = metrics.averageCharWidth();
    const qreal down = metrics.height();
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        if (std::ceil(metrics.horizontalAdvance(word) + across) > area.width())
            return QWIDGETSIZE_MAX;
    const QRectF lines =
        metrics.boundingRect(QRectF(0, 0, area.width() - across, 1e6), flags, text());
    return int(std::ceil(lines.height() + down)) + tall - area.height();
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionArea(option), flags, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}
