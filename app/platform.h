// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// Opening the window system. While an OpeningDisplay lives (around the
// construction of QApplication):
// - unless the player has set QT_QPA_PLATFORM, the platforms the system
//   prefers are tried in turn (sys::preferredPlatforms: on Linux the X Window
//   System first, which on a Wayland desktop is XWayland, and native Wayland
//   second);
// - Qt's notes about platforms it tried and could not open are held back;
// - if no platform opens, the program prints one line naming what it tried
//   and exits with status 1, where Qt would abort.
class OpeningDisplay {
public:
    OpeningDisplay();
    ~OpeningDisplay();
    OpeningDisplay(const OpeningDisplay&) = delete;
    OpeningDisplay& operator=(const OpeningDisplay&) = delete;

private:
    QtMessageHandler m_usual;
};
