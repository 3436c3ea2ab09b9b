// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class Faults;
class QAccessibleEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader needs of the windows beyond Qt 6.4's own
// accessibility: each call gives one control an accessible interface of its
// own, on every platform (what is needed was found with Orca, over Linux's
// AT-SPI bridge; Windows' UI Automation bridge reads the same interfaces).
// None of them changes what a sighted player sees. Call each right after the
// control is made; what a hook runs as the control changes reports its errors
// to `faults`.
namespace accessibility {

// A list-only combo box: its current entry is its text, so the screen reader
// reads the value with the label, and each change of entry is sent as a
// change of that text, which the screen reader speaks. Qt's own combo box
// offers its value only through a selection interface that its Linux bridge
// does not have before Qt 6.5.
void choiceList(Faults& faults, QComboBox* list);

// A read-only box holding a word: its text is the word exactly, in one run of
// attributes (Qt's line edit reports empty runs, and the screen reader cuts
// the line before its last letter), and its description is the word spelled
// out letter by letter, which the screen reader speaks after the word.
void spelledWord(Faults& faults, QLineEdit* box);

// A label that reports the state of its window, exposed as the window's status
// bar, so the screen reader's status-bar command reads it at any time.
void statusBar(QLabel* label);

// A window exposed as a frame rather than a dialog: the screen reader looks
// for a status bar only inside a frame.
void mainWindow(QWidget* window);

// Has the screen reader speak `text` at once, through a notification object
// of `window` that only assistive technology sees.
void announce(QWidget* window, const QString& text);

// The letters of `word`, spelled: "a, e, c, k".
QString spelled(const QString& word);

} // namespace accessibility
