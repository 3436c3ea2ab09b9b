// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "qtmessages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>

#include <memory>

namespace {

constexpr int minimumWidth = 260;

// The game speaks the standard library's text; the box, Qt's.
QString qt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

// A Yes-and-No question is answered by Yes or No alone. QMessageBox would
// take Escape and the close box as No, and a player who presses Escape out of
// habit to dismiss a box would lose the game's window to the farewell.
class Question : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

QtMessages::QtMessages(std::function<QWidget*()> owner)
    : m_owner(std::move(owner)) {}

MessageResult QtMessages::showMessage(std::u32string_view text, std::u32string_view title,
                                      MessageKind kind) {
    const bool question = kind == MessageKind::YesNo;
    const auto buttons = question ? QMessageBox::Yes | QMessageBox::No
                                  : QMessageBox::StandardButtons(QMessageBox::Ok);
    // A dialog with a parent is placed by Qt centred over it and kept in
    // front of it by the window manager.
    QWidget* owner = m_owner ? m_owner() : nullptr;
    auto box = question ? std::make_unique<Question>(QMessageBox::NoIcon, qt(title), qt(text),
                                                     buttons, owner)
                        : std::make_unique<QMessageBox>(QMessageBox::NoIcon, qt(title), qt(text),
                                                        buttons, owner);
    box->setTextFormat(Qt::PlainText);
    // The style makes a message's text selectable by mouse, and so a control
    // that takes focus; a screen reader then leaves it out of what it reads
    // for the message (Orca 51 does), and a blind player hears the title and
    // the button alone.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    // Modal to its owner alone: the window manager keeps it in front of it.
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    if (question)
        box->setDefaultButton(QMessageBox::Yes);
    // QMessageBox sizes itself to its text; "that is correct" alone would give
    // a box too narrow for its title. A spacer across the bottom row keeps it
    // at a readable width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int answer = box->exec();
    switch (answer) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        // Only an OK-only message can end without a button of its own
        // (Escape, the close box); a question ends so only when the program
        // is being ended under it.
        return question ? MessageResult::No : MessageResult::Ok;
    }
}
