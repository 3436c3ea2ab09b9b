// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: Qt 6.4's wasm platform hands the page nothing of its
// accessibility, and the canvas it draws on is silent to a screen reader.
// What a screen reader on the desktop speaks from the same interfaces
// (accessibility.h) is said here through the page's live region instead: the
// control that takes the focus, after its window's title when the window is
// new (a message box's title and text); a list's new entry; a new scrambled
// word, spelled; and the game's notices. The page's screen reader
// speaks each line as it comes.
#include "screenreader.h"

#include "accessibility.h"
#include "faults.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <emscripten.h>

namespace {

// (JavaScript, which clang-format would take for C++)
// clang-format off
// A line for the page's live region, as plain text; the last few are kept,
// so that a screen reader that comes late still finds them.
EM_JS(void, zd_say, (const char* text), {
    const region = document.getElementById('speech');
    if (!region)
        return;
    const line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.append(line);
    while (region.childElementCount > 4)
        region.firstElementChild.remove();
});
// clang-format on

Faults* faults = nullptr;
QPointer<QObject> lastWindow;

// Sentences one after another, each ended once.
QString then(const QString& first, const QString& next) {
    if (first.isEmpty())
        return next;
    const QChar last = first.back();
    const bool ended = last == u'.' || last == u'?' || last == u'!';
    return first + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + next;
}

void say(const QString& text) {
    if (!text.trimmed().isEmpty())
        zd_say(text.toUtf8().constData());
}

QString roleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::ComboBox:
        return QStringLiteral("list");
    case QAccessible::EditableText:
        return QStringLiteral("text box");
    default:
        return QString();
    }
}

// What a screen reader says of a control: its name, its value or text, its
// description (a word's spelling), and what it is.
QString described(QAccessibleInterface& control) {
    QStringList parts;
    const QString name = control.text(QAccessible::Name);
    parts << name;
    QString value = control.text(QAccessible::Value);
    if (value.isEmpty())
        if (QAccessibleTextInterface* text = control.textInterface())
            value = text->text(0, text->characterCount());
    if (value != name)
        parts << value;
    parts << control.text(QAccessible::Description) << roleWord(control.role());
    parts.removeIf([](const QString& part) { return part.isEmpty(); });
    return parts.join(QStringLiteral(", "));
}

// A message box's title, then its text (the static text among its parts).
QString alerted(QAccessibleInterface& box) {
    QStringList parts{box.text(QAccessible::Name)};
    for (int i = 0; i < box.childCount(); ++i) {
        QAccessibleInterface* part = box.child(i);
        if (part && part->role() == QAccessible::StaticText)
            parts << part->text(QAccessible::Name);
    }
    QString text;
    for (const QString& part : parts)
        if (!part.isEmpty())
            text = then(text, part);
    return text;
}

// The control that took the focus, after its window's title where the
// window is new: a message box's title and text.
void focused(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!control || !control->isValid())
        return;
    QString text = described(*control);
    QWidget* window = widget->window();
    if (window != lastWindow) {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        if (window->inherits("QMessageBox") && frame)
            text = then(alerted(*frame), text);
        else
            text = then(window->windowTitle(), text);
    }
    lastWindow = window;
    say(text);
}

// What the windows' own accessibility code sends (accessibility.h): Qt
// itself sends nothing where its platform has no bridge. Nothing is said of
// a window not shown, and its controls' accessible interfaces are not asked
// for: the first one made costs some 10 ms, and the options window's lists
// send their first entries before the window is first drawn. (The clock's
// notices come from an object of the game window's that is no widget.)
void heard(QAccessibleEvent* event) {
    QObject* object = event->object();
    while (object && !object->isWidgetType())
        object = object->parent();
    const auto* widget = static_cast<const QWidget*>(object);
    if (!widget || !widget->window()->isVisible())
        return;
    QAccessibleInterface* control = event->accessibleInterface();
    if (!control || !control->isValid())
        return;
    switch (event->type()) {
    case QAccessible::NameChanged:
        if (control->role() == QAccessible::Notification)
            say(control->text(QAccessible::Name));
        break;
    case QAccessible::DescriptionChanged:
        // A word box's word changed: the word and its spelling. (A window
        // that is not the active one says it as it takes the focus back.)
        if (widget->isActiveWindow())
            say(described(*control));
        break;
    case QAccessible::TextInserted:
        // A list's new entry, while the player is at it.
        if (control->state().focused)
            say(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
        break;
    default:
        break;
    }
}

// Called with no room for the guard: it runs the guard itself.
void update(QAccessibleEvent* event) {
    if (faults)
        guarded(*faults, [event] { heard(event); });
}

} // namespace

void bridgeScreenReader(Faults& f) {
    faults = &f;
    accessibility::listen(&update);
    // Qt's controls report the focus to a platform's bridge only: it is
    // taken from the application's own signal.
    connectGuarded(f, qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now)
            focused(now);
    });
}
