// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "faults.h"
#include "qtmargins.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace accessibility {
namespace {

enum class Kind { ChoiceList, SpelledWord, StatusBar, MainWindow };

// The kind of interface a control is given, kept on the control itself as a
// child of this type, so the factory can tell it at any time, whichever
// window asks first.
class Given : public QObject {
    Q_OBJECT
public:
    Given(Kind kind, QObject* control)
        : QObject(control)
        , kind(kind) {}

    const Kind kind;
};

// The notification object of a window: its text is what the screen reader
// was last told.
class Notice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString text;
};

// The text interface of a control that shows one line of plain text. The whole
// line is one run of (default) attributes.
class OneLine : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    OneLine(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int start, int end) const override {
        const QString all = line();
        if (end < 0 || end > all.size())
            end = int(all.size());
        return start < 0 || start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return int(line().size()); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    QRect characterRect(int offset) const override {
        const QString all = line();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QFontMetrics metrics(widget()->font());
        const QRect area = textArea();
        const int x = area.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect local(x, area.top(), metrics.horizontalAdvance(all.at(offset)), area.height());
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

protected:
    virtual QString line() const = 0;
    virtual QRect textArea() const { return widget()->contentsRect(); }
};

class ChoiceList : public OneLine {
public:
    explicit ChoiceList(QComboBox* list)
        : OneLine(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? line() : OneLine::text(t);
    }
    using OneLine::text;

    QAccessible::State state() const override {
        QAccessible::State s = OneLine::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }

    // The drop-down list, as in Qt's own combo box.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    // The entry shown is the entry selected: a screen reader speaks a change
    // of text that is selected, and reads the entry as the list's value.
    void selection(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction())
            list()->showPopup();
    }

protected:
    QString line() const override { return list()->currentText(); }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

class SpelledWord : public OneLine {
public:
    explicit SpelledWord(QLineEdit* box)
        : OneLine(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return labelText();
        if (t == QAccessible::Description)
            return spelled(line());
        if (t == QAccessible::Value)
            return line();
        return OneLine::text(t);
    }
    using OneLine::text;

    QAccessible::State state() const override {
        QAccessible::State s = OneLine::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void selection(int, int* start, int* end) const override {
        *start = box()->hasSelectedText() ? box()->selectionStart() : 0;
        *end = box()->hasSelectedText() ? box()->selectionEnd() : 0;
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

protected:
    QString line() const override { return box()->text(); }
    QRect textArea() const override {
        QStyleOptionFrame option;
        option.initFrom(box());
        return box()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, box())
            .adjusted(qtmargins::lineEdit, 0, -qtmargins::lineEdit, 0);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Named by its label, as set with QLabel::setBuddy. A name set on the box
    // itself would be sent to the screen reader as a change of name when the
    // window is made, and Orca 48 then reads the box again without the
    // spelled letters.
    QString labelText() const {
        for (const auto& [label, relation] : relations(QAccessible::Label))
            return label->text(QAccessible::Name);
        return box()->accessibleName();
    }
};

class StatusBar : public QAccessibleWidget {
public:
    explicit StatusBar(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A notification that no window shows: only its name, spoken when it is
// shown to assistive technology.
class NoticeInterface : public QAccessibleObject {
public:
    explicit NoticeInterface(Notice* notice)
        : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// Qt takes a plain function here, with no room for the guard; it runs no
// code that throws but an allocation, and one that fails ends the program at
// once rather than unwinding through Qt.
QAccessibleInterface* factory(const QString&, QObject* object) noexcept {
    if (auto* notice = qobject_cast<Notice*>(object))
        return new NoticeInterface(notice);
    const auto* given =
        object ? object->findChild<Given*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!given)
        return nullptr;
    switch (given->kind) {
    case Kind::ChoiceList:
        if (auto* list = qobject_cast<QComboBox*>(object))
            return new ChoiceList(list);
        break;
    case Kind::SpelledWord:
        if (auto* box = qobject_cast<QLineEdit*>(object))
            return new SpelledWord(box);
        break;
    case Kind::StatusBar:
        if (auto* label = qobject_cast<QLabel*>(object))
            return new StatusBar(label);
        break;
    case Kind::MainWindow:
        if (auto* window = qobject_cast<QWidget*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
        break;
    }
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void give(QObject* object, Kind kind) {
    installFactory();
    new Given(kind, object);
    // An interface Qt made before this call would stay in its cache; dropping
    // it lets the factory make the right one when it is next asked for.
    if (auto* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void send(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

void send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    send(event);
}

} // namespace

void choiceList(Faults& faults, QComboBox* list) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // From Qt 6.5 the bridge has the selection interface, and Qt's own combo
    // box is read with its value and spoken as it changes.
    Q_UNUSED(faults);
    Q_UNUSED(list);
#else
    give(list, Kind::ChoiceList);
    // Only the new entry is sent as inserted: the old one sent as removed as
    // well would be spoken as "Selection deleted" before it.
    connectGuarded(faults, list, &QComboBox::currentTextChanged, list, [list](const QString& text) {
        QAccessibleTextInsertEvent event(list, 0, text);
        send(event);
    });
#endif
}

void spelledWord(Faults& faults, QLineEdit* box) {
    give(box, Kind::SpelledWord);
    connectGuarded(faults, box, &QLineEdit::textChanged, box,
                   [box] { send(box, QAccessible::DescriptionChanged); });
}

void statusBar(QLabel* label) {
    give(label, Kind::StatusBar);
}

void mainWindow(QWidget* window) {
    give(window, Kind::MainWindow);
}

void announce(QWidget* window, const QString& text) {
    auto* notice = window->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) {
        installFactory();
        notice = new Notice(window);
    }
    notice->text = text;
    // The name first, so that a reader holding the last notice's name in its
    // cache reads the new one.
    send(notice, QAccessible::NameChanged);
    send(notice, QAccessible::ObjectShow);
}

QString spelled(const QString& word) {
    QStringList letters;
    for (const QChar letter : word)
        letters << QString(letter);
    return letters.join(QStringLiteral(", "));
}

} // namespace accessibility

#include "accessibility.moc"
