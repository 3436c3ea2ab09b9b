// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QSize>
#include <QString>

class Faults;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace fit {

// What the fit cannot read off the controls themselves.
struct Needs {
    // A label whose text changes while it is shown must fit the widest text
    // it will be given.
    QHash<const QLabel*, QString> widest;
    // A text box must show a whole word of so many letters, whatever the
    // letters are.
    QHash<const QLineEdit*, int> letters;
};

} // namespace fit

// A window is laid out at 96 dpi for the usual 9-point font; a player's font
// may be larger or wider. fitToText scales that layout, every control's
// rectangle and the window's client area (`client`, in pixels at 96 dpi)
// alike, by the one factor (never below 1) at which the text of every control
// shows whole: the labels, the buttons (a caption that wraps at the height the
// control asks for its width), each entry of a list closed and open, and in a
// text box the widest word it is meant to hold. The arrangement stays as it
// is, only larger; the window keeps the new size as its one size
// (keepFixedSize), and is fitted again when its font or style changes.
//
// Call it once for a window, once its controls are placed at their 96-dpi
// rectangles and its lists are filled, before it is first shown: the window
// is polished and fitted there and then, and not again as it is shown.
void fitToText(Faults& faults, QWidget* window, QSize client, fit::Needs needs = {});

namespace fit {

// The widest word of `letters` letters in that font: as many of its widest
// lowercase letter as that. Lists are lowercase words in the system's 8-bit
// character set; the Latin-1 letters are as wide as any of them.
int widestWord(const QFont& font, int letters);

// The width a line edit has for its text without scrolling it: its contents
// rectangle less the margins the line edit keeps inside it, and a pixel for
// the caret after the last letter.
int textRoom(const QLineEdit* box, QSize size);

} // namespace fit
