// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

class Faults;
class QWidget;

// Enter in a closed drop-down list of `window` goes to the window, which
// presses its default button, on every desktop. Qt's list opens on the keys
// the platform theme says press a button, and under GNOME's and Xfce's themes
// Enter is one of them. Up and Down still change the entry, and Alt+Down, F4
// and Space open the list.
void enterPressesDefault(Faults& faults, QWidget* window);
