// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>

// The windows are laid out in twips (1/1440 inch). At 96 pixels to the inch
// that is 15 twips to a device-independent pixel; Qt's own scaling takes it
// from there on high-density screens.
constexpr int fromTwips(int twips) {
    return (twips + 7) / 15;
}

constexpr QRect twips(int left, int top, int width, int height) {
    return QRect(fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height));
}

constexpr QSize twipsSize(int width, int height) {
    return QSize(fromTwips(width), fromTwips(height));
}

// A label of a window, placed and named as the window's design gives it.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                         bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
