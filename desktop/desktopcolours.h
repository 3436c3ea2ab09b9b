// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class Faults;
class QPalette;

// Follows the dark style and the high-contrast switch the desktop portal
// reports (org.freedesktop.appearance color-scheme, and GNOME's high-contrast
// setting), now and whenever they change, where Qt's own theme has handed the
// program a light palette all the same: Qt 6.4 reads neither, and GNOME 42 and
// later keep their dark style there only. A palette Qt already got dark, from
// KDE's colour scheme or GTK's own dark setting, is left as it is. The
// portal is asked at start-up and never waited on: its answer is taken when
// it comes. Where the platform has no portal it does nothing.
void followDesktopColours(Faults& faults);

namespace colours {

// Whether the palette's window colour is a dark one.
bool isDark(const QPalette& palette);

// The palette the program sets for the player's choices of a dark style and
// high contrast, over the one Qt's theme gives. It sets one only where that
// changes the theme's: a palette set by the program is one Qt no longer
// replaces when the theme changes (Qt 6.5 and later follow the scheme), and
// a palette the theme already made dark is left as it is.
class Chosen {
public:
    void follow(bool dark, bool high);

private:
    bool m_applied = false;
};

// The palette with each colour's lightness turned over, its hue kept, and
// the selection colour as it was: the same palette, dark.
QPalette darkened(const QPalette& light);

// Black on white, or white on black for a dark palette, with a selection
// colour of 4.5:1 or more against it and every shade of edge as strong as the
// text.
QPalette highContrast(const QPalette& palette);

} // namespace colours
