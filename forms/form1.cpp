// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "endrun.h"

#include "accessibility.h"
#include "faults.h"
#include "feedback.h"
#include "fittext.h"
#include "layout.h"
#include "options.h"
#include "random.h"
#include "windowkeys.h"
#include "wrappingbutton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

// Keeps the order of the texts, so a row's index in a list is also its index in the vector it came
// from; cmdStart_Click() passes on only such indexes.
QStringList entries(const std::vector<std::u32string>& texts) {
    QStringList list;
    for (const std::u32string& text : texts)
        list << QString::fromStdU32String(text);
    return list;
}

// The label has to exist first: its text becomes the list's accessible name, and as its buddy the
// list takes the focus when the label's mnemonic is used. The parent owns the list and deletes it.
QComboBox* list(Faults& faults, QWidget* parent, const char* name, QRect geometry, QLabel* label) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(geometry);
    c->setEditable(false); // the player picks; nothing can be typed
    c->setAccessibleName(label->text());
    label->setBuddy(c);
    accessibility::choiceList(faults, c);
    return c;
}

} // namespace

// The random source and the message service are kept as references, so both must outlive the form.
// The start callback is moved in and kept.
form1::form1(RandomSource& random, StartGame start, MessageService& messages, Faults& faults,
             QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_random(random)
    , m_start(std::move(start))
    , m_messages(messages) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("set options"));
    LblLength =
        makeLabel(this, "LblLength", QStringLiteral("category"), twips(240, 240, 1215, 255), true);
    cmbLength = list(faults, this, "cmbLength", twips(240, 1080, 2055, 315), LblLength);
    LblDazod = makeLabel(this, "LblDazod", QStringLiteral("Number Of Dazod"),
                         twips(2520, 240, 2055, 615), true);
    cmbNumber = list(faults, this, "cmbNumber", twips(2520, 960, 2055, 315), LblDazod);
    LblTime = makeLabel(this, "LblTime", QStringLiteral("Time Limit"), twips(240, 1560, 1215, 615),
                        false);
    CmbTime = list(faults, this, "CmbTime", twips(240, 2280, 2055, 315), LblTime);

    cmdStart = new WrappingButton(QStringLiteral("Start Game"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setGeometry(twips(2520, 2040, 855, 855));
    cmdStart->setDefault(true);
    connectGuarded(faults, cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });

    // Each call links one pair, so the chain has to be built from front to back: category, number,
    // time, then the button.
    setTabOrder(cmbLength, cmbNumber);
    setTabOrder(cmbNumber, CmbTime);
    setTabOrder(CmbTime, cmdStart);
    cmbLength->setFocus();

    // Fills the lists, so it can run only after all three have been made.
    Form_Load();
    enterPressesDefault(faults, this);
    fitToText(faults, this, twipsSize(4680, 3195));
}

form1::~form1() = default;

void form1::Form_Load() {
    // Seeded from the clock once the window loads, before any game; each
    // deal reseeds again before it draws.
    m_random.reseed();
    cmbLength->addItems(entries(options::categoryEntries()));
    cmbNumber->addItems(entries(options::numberEntries()));
    CmbTime->addItems(entries(options::timeEntries()));
    CmbTime->setCurrentIndex(0);
    cmbLength->setCurrentIndex(0);
    cmbNumber->setCurrentIndex(0);
}

void form1::cmdStart_Click() {
    // Row indexes counted from 0, in the order category, number, time: the first rows of all three
    // give 0, 0, 0. A list with no rows would give -1.
    const auto error =
        m_start(cmbLength->currentIndex(), cmbNumber->currentIndex(), CmbTime->currentIndex());
    if (error)
        m_messages.showMessage(error->message(), U"Word list", MessageKind::Ok);
}

// Shown first, since only a visible window can be activated. The focus goes back to the first list
// each time, while the earlier choices stay selected.
void form1::showOptions() {
    show();
    raise();
    activateWindow();
    cmbLength->setFocus();
}

void form1::hideOptions() {
    hide();
}

void form1::endProgram() {
    endRun();
}

// QDialog calls this on Escape and would hide the form; left empty, the key does nothing.
void form1::reject() {}

// QDialog's own handler is not called: it goes through reject(), which here leaves the window
// visible, and would then ignore the close.
void form1::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void form1::Form_Unload() {
    endRun();
}
