// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "desktopcolours.h"

#include "contrast.h"

#include <QApplication>
#include <QPalette>

namespace {

// Works out the application palette for a dark style and high contrast and installs it over the
// theme's. Chosen::follow() is the way in: it first drops a palette it set earlier, so the theme's
// own is what gets judged, then passes that through darkened(), highContrast() or both. The
// helpers change only copies; just follow() touches the application, and m_applied records whether
// its palette is in force.
QColor turned(const QColor& c) {
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    // Not quite black and white: the darkest and lightest tenth is left out,
    // as dark styles do.
    return QColor::fromHslF(h, s, 0.1f + 0.8f * (1.0f - l), a);
}

// Highlight and HighlightedText are absent, so darkened() leaves the selection colours as it
// copied them.
constexpr QPalette::ColorRole allRoles[] = {
    QPalette::WindowText,  QPalette::Button,      QPalette::Light,
    QPalette::Midlight,    QPalette::Dark,        QPalette::Mid,
    QPalette::Text,        QPalette::BrightText,  QPalette::ButtonText,
    QPalette::Base,        QPalette::Window,      QPalette::Shadow,
    QPalette::Link,        QPalette::LinkVisited, QPalette::AlternateBase,
    QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::PlaceholderText,
};

} // namespace

namespace colours {

void Chosen::follow(bool dark, bool high) {
    if (m_applied) {
        // An empty palette: Qt's theme's own again, and following it.
        QApplication::setPalette(QPalette());
        m_applied = false;
    }
    // With dark asked for and no high contrast, a theme that is already dark ends here and Qt's
    // own palette stays in force.
    if (!high && !(dark && !isDark(QApplication::palette())))
        return;
    QPalette p = QApplication::palette();
    // Darkening has to come first: highContrast() chooses white on black or black on white from
    // the window colour it is given.
    if (dark && !isDark(p))
        p = darkened(p);
    if (high)
        p = highContrast(p);
    QApplication::setPalette(p);
    m_applied = true;
}

bool isDark(const QPalette& palette) {
    return contrast::isDark(palette.color(QPalette::Window));
}

QPalette darkened(const QPalette& light) {
    QPalette dark = light;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : allRoles)
            dark.setColor(group, role, turned(light.color(group, role)));
    // A light palette's shades run from light to dark; turned over they
    // would run the wrong way, so they change places.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Read from `light`, since `dark` already holds turned colours. With Light at lightness
        // 1.0 and Dark at 0.6, Light becomes 0.42 and Dark 0.1, so Light is still the lighter.
        dark.setColor(group, QPalette::Light, turned(light.color(group, QPalette::Dark)));
        dark.setColor(group, QPalette::Dark, turned(light.color(group, QPalette::Light)));
        dark.setColor(group, QPalette::Midlight, turned(light.color(group, QPalette::Mid)));
        dark.setColor(group, QPalette::Mid, turned(light.color(group, QPalette::Midlight)));
        // Turned over, a black shadow would come out at lightness 0.9, a glow.
        dark.setColor(group, QPalette::Shadow, QColor(Qt::black));
    }
    return dark;
}

QPalette highContrast(const QPalette& palette) {
    const bool dark = isDark(palette);
    const QColor back = dark ? Qt::black : Qt::white;
    const QColor fore = dark ? Qt::white : Qt::black;
    QPalette p = palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button,
                          QPalette::AlternateBase, QPalette::ToolTipBase})
            p.setColor(group, role, back);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::ToolTipText, QPalette::BrightText, QPalette::Light,
                          QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            p.setColor(group, role, fore);
        // The theme's selection colour stays if it already has 4.5 against the background;
        // otherwise it moves towards the text colour.
        const QColor selection =
            contrast::reaching(palette.color(group, QPalette::Highlight), fore, {back}, 4.5);
        p.setColor(group, QPalette::Highlight, selection);
        p.setColor(group, QPalette::HighlightedText,
                   contrast::ratio(selection, Qt::black) > contrast::ratio(selection, Qt::white)
                       ? Qt::black
                       : Qt::white);
    }
    // Starts at the background itself, so disabled text is about as faint as 4.5 allows. This
    // follows the loop, which gave the disabled group the full text colour.
    const QColor muted = contrast::reaching(back, fore, {back}, 4.5);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

} // namespace colours
