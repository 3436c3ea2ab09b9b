// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

class QWidget;

// How a message sits over its owner, where the platforms differ: each has a
// file of its own (messageplatform_desktop.cpp, messageplatform_web.cpp),
// which CMake chooses.
namespace messageplatform {

// The modality of a message over `owner` (null: no owner).
Qt::WindowModality modality(const QWidget* owner);

// Once a message over `owner` has closed: gives the keyboard back to the
// owner where the platform does not.
void closed(QWidget* owner);

} // namespace messageplatform
