// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "visiblefocus.h"

#include "contrast.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int ringWidth = 2;
// Inside the style's own edge and the shading just inside it, on the face.
constexpr int inset = 2;
// A little above 3:1: the colours beside are read at a few points, and a
// style's shading varies a little between them.
constexpr double aim = 3.3;

// Black or white, whichever stands out more against the window.
QColor extreme(const QColor& window) {
    return contrast::isDark(window) ? Qt::white : Qt::black;
}

void frame(QPainter* painter, const QRect& r, int width, const QColor& colour) {
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The window's colour and the image's pixels `depths` in from each side.
QList<QColor> beside(const QStyleOption* option, const QImage& image,
                     std::initializer_list<int> depths) {
    QList<QColor> colours{option->palette.color(QPalette::Window)};
    const int w = image.width(), h = image.height();
    for (int d : depths) {
        for (int x : {w / 4, w / 2, 3 * w / 4})
            for (int y : {d, h - 1 - d})
                if (image.valid(x, y))
                    colours << image.pixelColor(x, y);
        for (int x : {d, w - 1 - d})
            if (image.valid(x, h / 2))
                colours << image.pixelColor(x, h / 2);
    }
    return colours;
}

// Each of the ring's two lines stands out against what was there unfocused
// and against the face just inside the ring: a style may draw its own edge
// under the outer line, light on dark or dark on light.
void ring(QPainter* painter, const QStyleOption* option, const QImage& face) {
    if (face.isNull() || !(option->state & QStyle::State_HasFocus))
        return;
    const QColor window = option->palette.color(QPalette::Window);
    const QColor start = option->palette.color(QPalette::Highlight);
    for (int line = 0; line < ringWidth; ++line) {
        const int depth = inset + line;
        frame(painter, option->rect.adjusted(depth, depth, -depth, -depth), 1,
              contrast::reaching(start, extreme(window),
                                 beside(option, face, {depth, inset + ringWidth}), aim));
    }
}

// A text box's edge: where the style draws none that stands out 3:1 from
// the window, its outermost pixel becomes one, against the window outside
// and what the style draws just inside it.
void edge(QPainter* painter, const QStyleOption* option, const QImage& face) {
    const QColor window = option->palette.color(QPalette::Window);
    const QList<QColor> inside = beside(option, face, {1}).mid(1);
    if (std::all_of(inside.cbegin(), inside.cend(),
                    [&](const QColor& c) { return contrast::ratio(c, window) >= 3; }))
        return;
    const QColor text = option->palette.color(QPalette::Text);
    frame(
        painter, option->rect, 1,
        contrast::reaching(contrast::mix(window, text, 0.3), text, beside(option, face, {1}), aim));
}

// The style draws a focused control as it draws it unfocused, and the ring
// shows the focus: a style's own focus look (Adwaita's blue edge, Fusion's
// frame that waits for the first Tab) would sit right beside the ring.
template <typename Option, typename Draw>
void drawWithRing(const QStyleOption* option, QPainter* painter, bool textBox, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || (!textBox && !(option->state & QStyle::State_HasFocus))) {
        draw(option, painter, true);
        return;
    }
    Option plain(*typed);
    plain.state &= ~QStyle::State_HasFocus;
    draw(&plain, painter, true);
    plain.rect = QRect(QPoint(), option->rect.size());
    QImage face(plain.rect.size(), QImage::Format_RGB32);
    face.fill(option->palette.color(QPalette::Window));
    {
        QPainter p(&face);
        draw(&plain, &p, false);
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (textBox && frame && frame->lineWidth > 0)
        edge(painter, option, face);
    ring(painter, option, face);
}

class VisibleFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_PushButton) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawWithRing<QStyleOptionButton>(
            option, painter, false, [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                // The face alone, without the caption and icon, to read
                // the colours beside the ring from.
                if (onWidget)
                    QProxyStyle::drawControl(element, o, p, widget);
                else
                    QProxyStyle::drawControl(CE_PushButtonBevel, o, p, nullptr);
            });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control != CC_ComboBox) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        drawWithRing<QStyleOptionComboBox>(
            option, painter, false, [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                QProxyStyle::drawComplexControl(control,
                                                qstyleoption_cast<const QStyleOptionComplex*>(o), p,
                                                onWidget ? widget : nullptr);
            });
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The ring takes the place of the style's own focus frame.
        if (element == PE_FrameFocusRect)
            return;
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        drawWithRing<QStyleOptionFrame>(
            option, painter, true, [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                QProxyStyle::drawPrimitive(element, o, p, onWidget ? widget : nullptr);
            });
    }
};

} // namespace

void useVisibleFocus() {
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    if (!desktop)
        return;
    QApplication::setStyle(new VisibleFocusStyle(desktop));
}
