// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Margins Qt's controls keep inside the rectangles their style reports, which
// no style metric gives: the fit, the focus ring and the screen reader's text
// areas all measure the same text.
namespace qtmargins {
// QLineEdit's text, inside SE_LineEditContents, each side.
constexpr int lineEdit = 2;
// A closed QComboBox's entry, inside SC_ComboBoxEditField, each side.
constexpr int listEntry = 1;
} // namespace qtmargins
