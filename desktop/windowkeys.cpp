// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "windowkeys.h"

#include "faults.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {

// Hands a plain Enter pressed on a watched drop-down list to the list's window before the list
// sees it; enterPressesDefault puts one such filter, owned by the window, on its lists.
class EnterToWindow : public GuardedFilter {
public:
    using GuardedFilter::GuardedFilter;

protected:
    bool filter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* list = qobject_cast<QComboBox*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift+Enter still
        // reaches the list.
        if (!list || list->isEditable() || !enter ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QCoreApplication::sendEvent(list->window(), event);
        return true;
    }
};

} // namespace

void enterPressesDefault(Faults& faults, QWidget* window) {
    auto* filter = new EnterToWindow(faults, window);
    // Finds nested lists too, but not ones added later.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        filter->watch(list);
}
