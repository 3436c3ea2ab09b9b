// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "visiblefocus.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ringWidth = 2;

double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto at = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(at(from.redF(), to.redF())),
                            float(at(from.greenF(), to.greenF())),
                            float(at(from.blueF(), to.blueF())));
}

double least(const QColor& c, const QList<QColor>& beside) {
    double lowest = 21;
    for (const QColor& b : beside)
        lowest = std::min(lowest, contrast::ratio(c, b));
    return lowest;
}

// Black or white, whichever stands out more against the window.
QColor extreme(const QColor& window) {
    return contrast::ratio(Qt::black, window) >= contrast::ratio(Qt::white, window) ? Qt::black
                                                                                    : Qt::white;
}

void frame(QPainter* painter, const QRect& r, int width, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

void ring(QPainter* painter, const QStyleOption* option, bool textBox) {
    if (!(option->state & QStyle::State_HasFocus))
        return;
    frame(painter, option->rect.adjusted(1, 1, -1, -1), ringWidth,
          contrast::focusRing(option->palette, textBox));
}

class VisibleFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            ring(painter, option, false);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            ring(painter, option, false);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelLineEdit)
            return;
        const auto* box = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (box && box->lineWidth > 0)
            frame(painter, option->rect, 1, contrast::boxEdge(option->palette));
        ring(painter, option, true);
    }
};

} // namespace

void useVisibleFocus() {
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    if (!desktop)
        return;
    QApplication::setStyle(new VisibleFocusStyle(desktop));
}

namespace contrast {

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor reaching(const QColor& start, const QColor& towards, const QList<QColor>& beside,
                double least) {
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const QColor c = mix(start, towards, double(i) / steps);
        if (::least(c, beside) >= least)
            return c;
    }
    const QColor other = towards == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    return ::least(towards, beside) >= ::least(other, beside) ? towards : other;
}

QColor focusRing(const QPalette& palette, bool textBox) {
    const QColor window = palette.color(QPalette::Window);
    const QColor face = palette.color(textBox ? QPalette::Base : QPalette::Button);
    return reaching(palette.color(QPalette::Highlight), extreme(window), {window, face});
}

QColor boxEdge(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::Text);
    return reaching(mix(window, text, 0.3), text, {window, palette.color(QPalette::Base)});
}

} // namespace contrast
