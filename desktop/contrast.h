// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QList>

// The arithmetic of contrast between colours, as non-text contrast is
// measured: from the colours' relative luminance.
namespace contrast {

// The contrast ratio of two colours, 1 to 21.
double ratio(const QColor& a, const QColor& b);

// Whether a palette with this window colour is dark: black stands out less
// against it than white.
bool isDark(const QColor& window);

// The colour `share` of the way from `from` to `to`, channel by channel.
QColor mix(const QColor& from, const QColor& to, double share);

// `start`, or the first colour on the way from it to `towards` that has at
// least `least` against every one of `beside`; `towards` if none has, or black
// or white, whichever then has more.
QColor reaching(const QColor& start, const QColor& towards, const QList<QColor>& beside,
                double least = 3.0);

} // namespace contrast
