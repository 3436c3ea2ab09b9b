// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "fittext.h"

#include "faults.h"
#include "fixedsize.h"
#include "qtmargins.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A step small enough that no control gets more room than a pixel or two
// beyond what it needs.
constexpr double step = 1.0 / 64;
// Far beyond any font a player would read a game in: the search ends there.
constexpr double largest = 8;

int width(const QFontMetricsF& metrics, const QString& text) {
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

bool labelFits(const QLabel* label, QSize size, const fit::Needs& needs) {
    const QString text = needs.widest.value(label, label->text());
    if (text.isEmpty())
        return true;
    const QFontMetricsF metrics(label->font());
    if (!label->wordWrap())
        return width(metrics, text) <= size.width() && metrics.height() <= size.height();
    // A word wider than the label is not broken: it would run past the edge.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (width(metrics, word) > size.width())
            return false;
    const QRectF lines =
        metrics.boundingRect(QRectF(0, 0, size.width(), largest * 1000),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return std::ceil(lines.height()) <= size.height();
}

// A list's widest entry at its font. The search asks at scale after scale
// while neither changes: the entries are measured once, not at every scale.
struct Widest {
    QFont font;
    QStringList entries;
    int width = 0;
};

int widestEntry(const QComboBox* list, Widest& known) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    if (known.entries != entries || known.font != list->font()) {
        const QFontMetricsF metrics(list->font());
        known = {list->font(), entries, 0};
        for (const QString& entry : entries)
            known.width = std::max(known.width, width(metrics, entry));
    }
    return known.width;
}

// Every entry must show whole when the list is closed; the open list is at
// least as wide as the closed one and draws its entries with less margin.
bool listFits(const QComboBox* list, QSize size, Widest& widest) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(QPoint(), size);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QFontMetricsF metrics(list->font());
    if (std::ceil(metrics.height()) > field.height())
        return false;
    return widestEntry(list, widest) + 2 * qtmargins::listEntry <= field.width();
}

bool boxFits(const QLineEdit* box, QSize size, const fit::Needs& needs) {
    const int letters = needs.letters.value(box);
    // The window's font: a box may shrink its own for a word longer still.
    const QFont font = box->parentWidget()->font();
    if (letters > 0 && fit::widestWord(font, letters) > fit::textRoom(box, size))
        return false;
    return box->sizeHint().height() <= size.height();
}

// Any other control: a button, say. One whose height depends on its width
// (a caption that wraps) is asked the height it needs at that width.
bool controlFits(const QWidget* control, QSize size) {
    if (control->hasHeightForWidth())
        return control->heightForWidth(size.width()) <= size.height();
    const QSize hint = control->sizeHint();
    return hint.width() <= size.width() && hint.height() <= size.height();
}

bool fits(const QWidget* control, QSize size, const fit::Needs& needs, Widest& widest) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelFits(label, size, needs);
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return listFits(list, size, widest);
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return boxFits(box, size, needs);
    return controlFits(control, size);
}

QRect scaled(QRect r, double scale) {
    const int left = int(std::lround(r.left() * scale));
    const int top = int(std::lround(r.top() * scale));
    const int right = int(std::lround((r.left() + r.width()) * scale));
    const int bottom = int(std::lround((r.top() + r.height()) * scale));
    return QRect(left, top, right - left, bottom - top);
}

class TextFit : public GuardedFilter {
public:
    TextFit(Faults& faults, QWidget* window, QSize client, fit::Needs needs)
        : GuardedFilter(faults, window)
        , m_window(window)
        , m_client(client)
        , m_needs(std::move(needs)) {
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                m_grid.insert(control, control->geometry());
        watch(window);
    }

    void apply() {
        m_pending = false;
        double scale = 1;
        while (scale < largest && !allFit(scale))
            scale += step;
        for (auto it = m_grid.cbegin(); it != m_grid.cend(); ++it)
            it.key()->setGeometry(scaled(it.value(), scale));
        keepFixedSize(faults(), m_window, scaled(QRect(QPoint(), m_client), scale).size());
    }

protected:
    bool filter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // The controls hear of a new font after their window does.
            if (!m_pending) {
                m_pending = true;
                later(faults(), this, [this] { apply(); });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The control that did not fit at the last scale tried is asked first:
    // it is most often the one that does not fit at the next either, and
    // the search then asks one control a step rather than most of them.
    bool allFit(double scale) {
        if (m_tightest && !fits(m_tightest, scaled(m_grid.value(m_tightest), scale).size(), m_needs,
                                m_widest[m_tightest]))
            return false;
        for (auto it = m_grid.cbegin(); it != m_grid.cend(); ++it)
            if (it.key() != m_tightest &&
                !fits(it.key(), scaled(it.value(), scale).size(), m_needs, m_widest[it.key()])) {
                m_tightest = it.key();
                return false;
            }
        return true;
    }

    QWidget* m_window;
    QSize m_client;
    fit::Needs m_needs;
    QHash<QWidget*, QRect> m_grid; // each control's rectangle at 96 dpi
    QWidget* m_tightest = nullptr;
    QHash<const QWidget*, Widest> m_widest; // of the lists
    bool m_pending = false;
};

} // namespace

void fitToText(Faults& faults, QWidget* window, QSize client, fit::Needs needs) {
    // The style polishes the window and its controls now rather than as the
    // window is first shown: it may give them fonts or margins of its own,
    // and the one fit before the first paint is made with them.
    window->ensurePolished();
    (new TextFit(faults, window, client, std::move(needs)))->apply();
}

namespace fit {

int widestWord(const QFont& font, int letters) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    const auto consider = [&](char16_t c) {
        widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
    };
    for (char16_t c = u'a'; c <= u'z'; ++c)
        consider(c);
    for (char16_t c = 0xdf; c <= 0xff; ++c)
        if (c != 0xf7) // the division sign, the one non-letter there
            consider(c);
    return int(std::ceil(widest * letters));
}

int textRoom(const QLineEdit* box, QSize size) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(QPoint(), size);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int caret = 1;
    return contents.width() - margins.left() - margins.right() - 2 * qtmargins::lineEdit - caret;
}

} // namespace fit
