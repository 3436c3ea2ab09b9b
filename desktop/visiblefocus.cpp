// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "visiblefocus.h"

#include "contrast.h"
#include "qtmargins.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace {

constexpr int ringWidth = 2;
// Inside the style's own edge and the shading just inside it, on the face.
constexpr int inset = 2;
// Text stays this far clear of the ring's inner line, whatever room the
// style itself leaves.
constexpr int clearOfRing = 2;
// A little above 3:1: the colours beside are read at a few points, and a
// style's shading varies a little between them.
constexpr double aim = 3.3;

// Black or white, whichever stands out more against the window.
QColor extreme(const QColor& window) {
    return contrast::isDark(window) ? Qt::white : Qt::black;
}

// `r`, narrowed where the style leaves too little room, so that text drawn
// `margin` pixels inside it is clear of the ring on the control `whole`.
QRect roomInsideRing(QRect r, const QRect& whole, int margin) {
    const int least = inset + ringWidth + clearOfRing - margin;
    r.setLeft(std::max(r.left(), whole.left() + least));
    r.setRight(std::min(r.right(), whole.right() - least));
    return r;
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

// What the ring and a text box's edge are drawn in, read off the control's
// face as the style draws it unfocused.
struct Colours {
    QColor ring[ringWidth];
    std::optional<QColor> edge; // none where the style's own edge stands out
};

// Each of the ring's two lines stands out against what was there unfocused
// and against the face just inside the ring: a style may draw its own edge
// under the outer line, light on dark or dark on light. A text box (`edged`)
// whose style draws no edge that stands out 3:1 from the window gets one in
// its outermost pixel, against the window outside and what the style draws
// just inside it.
Colours coloursOf(const QStyleOption* option, const QImage& face, bool edged) {
    Colours colours;
    const QColor window = option->palette.color(QPalette::Window);
    const QColor start = option->palette.color(QPalette::Highlight);
    for (int line = 0; line < ringWidth; ++line)
        colours.ring[line] = contrast::reaching(
            start, extreme(window), beside(option, face, {inset + line, inset + ringWidth}), aim);
    if (!edged)
        return colours;
    const QList<QColor> inside = beside(option, face, {1}).mid(1);
    if (std::all_of(inside.cbegin(), inside.cend(),
                    [&](const QColor& c) { return contrast::ratio(c, window) >= 3; }))
        return colours;
    const QColor text = option->palette.color(QPalette::Text);
    colours.edge =
        contrast::reaching(contrast::mix(window, text, 0.3), text, beside(option, face, {1}), aim);
    return colours;
}

// The three faces that get a ring.
enum class Face { Button, List, TextBox };

// One look of a control: the face the style draws is the same for as long
// as all of this is, and so are the colours read off it.
struct Look {
    Face face;
    QSize size;
    qint64 palette;
    int state;
    int direction;
    quint64 details; // of the option's own type

    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0) {
    return qHashMulti(seed, int(look.face), look.size.width(), look.size.height(), look.palette,
                      look.state, look.direction, look.details);
}

quint64 details(const QStyleOptionButton& o) {
    return quint64(o.features);
}

quint64 details(const QStyleOptionComboBox& o) {
    return quint64(o.subControls) | quint64(o.activeSubControls) << 16 | quint64(o.editable) << 32 |
           quint64(o.frame) << 33;
}

quint64 details(const QStyleOptionFrame& o) {
    return quint64(quint16(o.lineWidth)) | quint64(quint16(o.midLineWidth)) << 16 |
           quint64(o.features) << 32 | quint64(o.frameShape) << 40;
}

// The colours of each look a control has had, kept until the style goes: a
// control's face is drawn off screen only the first time it has a size,
// palette and state, not on every paint. Every look a window's controls take
// fits many times over before the store starts again.
class Looks {
public:
    template <typename Option, typename Draw>
    const Colours& of(Face kind, const Option& plain, Draw draw) {
        const Look look{kind,
                        plain.rect.size(),
                        plain.palette.cacheKey(),
                        int(plain.state),
                        plain.direction,
                        details(plain)};
        if (const auto found = m_known.constFind(look); found != m_known.cend())
            return *found;
        Option atOrigin(plain);
        atOrigin.rect = QRect(QPoint(), plain.rect.size());
        QImage face(atOrigin.rect.size(), QImage::Format_RGB32);
        face.fill(plain.palette.color(QPalette::Window));
        {
            QPainter p(&face);
            draw(&atOrigin, &p, false);
        }
        if (m_known.size() >= most)
            m_known.clear();
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&plain);
        const bool edged = kind == Face::TextBox && frame && frame->lineWidth > 0;
        return *m_known.insert(look, coloursOf(&plain, face, edged));
    }

private:
    static constexpr qsizetype most = 64;
    QHash<Look, Colours> m_known;
};

// The style draws a focused control as it draws it unfocused, and the ring
// shows the focus: a style's own focus look (Adwaita's blue edge, Fusion's
// frame that waits for the first Tab) would sit right beside the ring.
template <typename Option, typename Draw>
void drawWithRing(Looks& looks, Face kind, const QStyleOption* option, QPainter* painter,
                  Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    const bool focused = option->state & QStyle::State_HasFocus;
    // Every text box has its edge, focused or not.
    if (!typed || (kind != Face::TextBox && !focused)) {
        draw(option, painter, true);
        return;
    }
    Option plain(*typed);
    plain.state &= ~QStyle::State_HasFocus;
    draw(&plain, painter, true);
    if (plain.rect.isEmpty())
        return;
    const Colours& colours = looks.of(kind, plain, draw);
    if (colours.edge)
        frame(painter, option->rect, 1, *colours.edge);
    if (!focused)
        return;
    for (int line = 0; line < ringWidth; ++line) {
        const int depth = inset + line;
        frame(painter, option->rect.adjusted(depth, depth, -depth, -depth), 1, colours.ring[line]);
    }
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
        drawWithRing<QStyleOptionButton>(m_looks, Face::Button, option, painter,
                                         [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                                             // The face alone, without the caption and icon, to
                                             // read the colours beside the ring from.
                                             if (onWidget)
                                                 QProxyStyle::drawControl(element, o, p, widget);
                                             else
                                                 QProxyStyle::drawControl(CE_PushButtonBevel, o, p,
                                                                          nullptr);
                                         });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control != CC_ComboBox) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        drawWithRing<QStyleOptionComboBox>(m_looks, Face::List, option, painter,
                                           [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                                               QProxyStyle::drawComplexControl(
                                                   control,
                                                   qstyleoption_cast<const QStyleOptionComplex*>(o),
                                                   p, onWidget ? widget : nullptr);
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
        drawWithRing<QStyleOptionFrame>(m_looks, Face::TextBox, option, painter,
                                        [&](const QStyleOption* o, QPainter* p, bool onWidget) {
                                            QProxyStyle::drawPrimitive(element, o, p,
                                                                       onWidget ? widget : nullptr);
                                        });
    }

    // The text of a text box and of a closed list keeps off the ring.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const QRect r = QProxyStyle::subElementRect(element, option, widget);
        return element == SE_LineEditContents ? roomInsideRing(r, option->rect, qtmargins::lineEdit)
                                              : r;
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        return control == CC_ComboBox && part == SC_ComboBoxEditField
                   ? roomInsideRing(r, option->rect, qtmargins::listEntry)
                   : r;
    }

private:
    mutable Looks m_looks;
};

} // namespace

void useVisibleFocus() {
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    if (!desktop)
        return;
    QApplication::setStyle(new VisibleFocusStyle(desktop));
}
