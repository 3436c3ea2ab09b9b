#include "qtmessages.h"

#include <QApplication>
#include <QMessageBox>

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
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        return kind == MessageKind::YesNo ? MessageResult::No : MessageResult::Ok;
    }
}
