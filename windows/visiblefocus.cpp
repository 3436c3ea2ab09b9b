// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "visiblefocus.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Wraps the desktop's style in a proxy that adds a focus ring to push buttons, combo boxes and
// text boxes, and a one-pixel edge to framed text boxes. Each override lets the wrapped style draw
// first; ring() then draws the control again, unfocused, into an image and samples its colours.
// The contrast functions pick a colour that stands out against those samples, starting from the
// palette's highlight.
constexpr int ringWidth = 2;
// Inside the style's own edge and the shading just inside it, on the face.
constexpr int inset = 2;

// Undoes the sRGB gamma curve for one channel in the range 0 to 1; luminance() needs linear light
// for its weighted sum.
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
    // 21 is the highest ratio there is, black against white, so an empty list counts as full
    // contrast.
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
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 29 and a
    // width of 2, the strip starts at 28.
    painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter->fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The ring's colour stands out against the face the style draws where the
// ring goes and just inside it, as it is unfocused: the style is asked to draw
// the control so, and the face is read from that.
template <typename Option, typename Draw>
void ring(QPainter* painter, const QStyleOption* option, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || !(option->state & QStyle::State_HasFocus))
        return;
    Option plain(*typed);
    plain.state &= ~QStyle::State_HasFocus;
    // The image starts at (0, 0), so the copy is moved there from the control's place in its
    // widget.
    plain.rect = QRect(QPoint(), option->rect.size());
    const QColor window = option->palette.color(QPalette::Window);
    QImage image(plain.rect.size(), QImage::Format_RGB32);
    // Where the style paints nothing, the window's colour shows through and is what gets sampled.
    image.fill(window);
    {
        QPainter face(&image);
        draw(&plain, &face);
    }
    QList<QColor> beside{window};
    const int w = image.width(), h = image.height();
    // For a height of 30 these are rows 2 to 5 and 24 to 27: the ring covers 2, 3, 26 and 27, and
    // the others lie just inside it. In very small controls some points fall outside the image and
    // are skipped.
    for (int y : {inset, inset + 1, inset + ringWidth, inset + ringWidth + 1, h - 1 - inset,
                  h - 2 - inset, h - 1 - inset - ringWidth, h - 2 - inset - ringWidth})
        for (int x : {w / 4, w / 2, 3 * w / 4})
            if (image.valid(x, y))
                beside << image.pixelColor(x, y);
    frame(painter, option->rect.adjusted(inset, inset, -inset, -inset), ringWidth,
          contrast::reaching(option->palette.color(QPalette::Highlight), extreme(window), beside));
}

class VisibleFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            ring<QStyleOptionButton>(painter, option, [&](const QStyleOption* o, QPainter* p) {
                QProxyStyle::drawControl(element, o, p, widget);
            });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            ring<QStyleOptionComboBox>(painter, option, [&](const QStyleOption* o, QPainter* p) {
                // ring() hands over a plain QStyleOption pointer; the cast succeeds because the
                // copy behind it is a QStyleOptionComboBox.
                QProxyStyle::drawComplexControl(
                    control, qstyleoption_cast<const QStyleOptionComplex*>(o), p, widget);
            });
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelLineEdit)
            return;
        const auto* box = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A text box without a frame has a line width of 0 and gets no edge, though it still gets
        // the ring when focused. The edge takes the outermost pixel and the ring starts two pixels
        // in, so they don't overlap.
        if (box && box->lineWidth > 0)
            frame(painter, option->rect, 1, contrast::boxEdge(option->palette));
        ring<QStyleOptionFrame>(painter, option, [&](const QStyleOption* o, QPainter* p) {
            QProxyStyle::drawPrimitive(element, o, p, widget);
        });
    }
};

} // namespace

void useVisibleFocus() {
    // A new instance is made because the proxy takes ownership of the style it wraps, while
    // setStyle() deletes the application's previous one. If the factory can't make one by that
    // name, the current style stays.
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    if (!desktop)
        return;
    QApplication::setStyle(new VisibleFocusStyle(desktop));
}

namespace contrast {

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Symmetric in its arguments, from 1 for equal luminance up to 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor reaching(const QColor& start, const QColor& towards, const QList<QColor>& beside,
                double least) {
    constexpr int steps = 40;
    // Moves from start to towards in steps of 1/40, both ends included, and stops at the first
    // colour that passes, so the result stays as close to start as it can.
    for (int i = 0; i <= steps; ++i) {
        const QColor c = mix(start, towards, double(i) / steps);
        // The parameter hides the function of the same name, so the call needs the leading colons.
        if (::least(c, beside) >= least)
            return c;
    }
    // No step passed, so the better of towards and black or white is returned. The result may
    // therefore still fall short of the wanted ratio.
    const QColor other = towards == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    return ::least(towards, beside) >= ::least(other, beside) ? towards : other;
}

// Styles shade a face a little lighter or darker than its palette colour
// (Fusion's text boxes have a shadow inside the top edge): the edge stands
// out against those shades too.
QList<QColor> shades(const QColor& face) {
    return {face, face.lighter(120), face.darker(115)};
}

QColor boxEdge(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::Text);
    QList<QColor> beside = shades(palette.color(QPalette::Base));
    beside << window;
    // The search begins 30% of the way from window to text: with a window grey of 240 and black
    // text, at 168, darkening from there as needed.
    return reaching(mix(window, text, 0.3), text, beside);
}

} // namespace contrast
