// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {
namespace {

// Undoes the sRGB encoding of a channel from 0 to 1, since luminance has to be summed in linear
// light.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The least contrast `c` has against any of `beside`.
double leastAgainst(const QColor& c, const QList<QColor>& beside) {
    // No ratio exceeds 21, so an empty list yields 21 and reaching() then returns its start
    // colour.
    double lowest = 21;
    for (const QColor& b : beside)
        lowest = std::min(lowest, ratio(c, b));
    return lowest;
}

} // namespace

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so argument order does not matter; white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QColor& window) {
    // The two ratios meet at a luminance near 0.18, so mid grey, at about 0.21, counts as light.
    return ratio(window, Qt::black) < ratio(window, Qt::white);
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto at = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(at(from.redF(), to.redF())),
                            float(at(from.greenF(), to.greenF())),
                            float(at(from.blueF(), to.blueF())));
}

QColor reaching(const QColor& start, const QColor& towards, const QList<QColor>& beside,
                double least) {
    constexpr int steps = 40;
    // Both ends are tried: step 0 is the start itself, step 40 is `towards`.
    for (int i = 0; i <= steps; ++i) {
        const QColor c = mix(start, towards, double(i) / steps);
        if (leastAgainst(c, beside) >= least)
            return c;
    }
    // Reached only when `towards` failed too; the alternative is white for black, otherwise black,
    // and a tie keeps `towards`.
    const QColor other = towards == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    return leastAgainst(towards, beside) >= leastAgainst(other, beside) ? towards : other;
}

} // namespace contrast
