// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "qtmessages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>

namespace {
constexpr int minimumWidth = 260;
}

int QtMessages::showMessage(const QString& text, const QString& title, MessageKind kind) {
    const auto buttons = kind == MessageKind::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                    : QMessageBox::StandardButtons(QMessageBox::Ok);
    // Over the active window, so it opens in front of the game rather than
    // wherever the window manager puts new windows.
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (kind == MessageKind::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    // QMessageBox sizes itself to its text; "that is correct" alone would give
    // a box too narrow for its title. A spacer across the bottom row keeps it
    // at a readable width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        return kind == MessageKind::YesNo ? MessageResult::No : MessageResult::Ok;
    }
}
