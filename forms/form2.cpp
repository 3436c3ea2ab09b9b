// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "form2.h"

#include "accessibility.h"
#include "faults.h"
#include "fittext.h"
#include "layout.h"
#include "options.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace {

// The game speaks the standard library's text; the window, Qt's.
QString qt(std::u32string_view text) {
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

} // namespace

Form2::Form2(Faults& faults)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    accessibility::mainWindow(this);
    setWindowTitle(QStringLiteral("Game In progress"));
    lblWord = makeLabel(this, "lblWord", QStringLiteral("Scrambled Word"),
                        twips(240, 240, 1215, 615), true);

    // Read-only, yet it takes the focus and its keys: the first letter typed
    // here moves into the answer box.
    txtScrambled = new QLineEdit(this);
    txtScrambled->setObjectName(QStringLiteral("txtScrambled"));
    accessibility::spelledWord(faults, txtScrambled);
    txtScrambled->setGeometry(twips(240, 960, 1215, 495));
    txtScrambled->setReadOnly(true);
    txtScrambled->setFocusPolicy(Qt::StrongFocus);
    filterGuarded(faults, txtScrambled, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Taken keys stop here, so the letter is entered once, not typed too.
        return txtScrambled_KeyDown(key->key(), key->modifiers());
    });
    lblWord->setBuddy(txtScrambled);

    LblAnswer = makeLabel(this, "LblAnswer", QStringLiteral("Your Answer"),
                          twips(1560, 240, 1215, 495), true);

    txtAnswer = new QLineEdit(this);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setGeometry(twips(1680, 960, 1215, 495));
    txtAnswer->setAccessibleName(LblAnswer->text());
    LblAnswer->setBuddy(txtAnswer);

    cmdAnswer = new QPushButton(QStringLiteral("Answer"), this);
    cmdAnswer->setObjectName(QStringLiteral("cmdAnswer"));
    cmdAnswer->setGeometry(twips(1200, 1680, 1215, 495));
    cmdAnswer->setDefault(true);
    connectGuarded(faults, cmdAnswer, &QPushButton::clicked, this, [this] { cmdAnswer_Click(); });

    lblProgress = makeLabel(this, "lblProgress", QString(), twips(240, 2400, 4200, 495), false);
    lblProgress->setAlignment(Qt::AlignCenter);
    accessibility::statusBar(lblProgress);

    setTabOrder(txtScrambled, txtAnswer);
    setTabOrder(txtAnswer, cmdAnswer);

    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    tmrTime->setInterval(1000);
    connectGuarded(faults, tmrTime, &QTimer::timeout, this, [this] { tmrTime_Timer(); });

    fitToText(
        faults, this, twipsSize(4680, 3195),
        {.widest = {{lblProgress, qt(progressText(options::longestSeconds(), options::largestGoal(),
                                                  options::largestGoal()))}},
         .letters = {{txtScrambled, options::longestWord()}, {txtAnswer, options::longestWord()}}});
}

void Form2::forwardTo(Game& game) {
    m_game = &game;
}

// (An event before forwardTo would be a fault of the program's wiring: the
// guard of the handler reports it.)
Game& Form2::game() const {
    if (!m_game)
        throw std::logic_error("the game window got an event before it was given its game");
    return *m_game;
}

void Form2::cmdAnswer_Click() {
    game().answer();
}

void Form2::tmrTime_Timer() {
    // After a resume the first tick ends the interrupted second; from then on
    // the clock ticks whole seconds again.
    if (tmrTime->interval() != 1000)
        tmrTime->setInterval(1000);
    game().tick();
}

bool Form2::txtScrambled_KeyDown(int keyCode, Qt::KeyboardModifiers) {
    // The modifiers are not looked at: Shift, Ctrl or Alt with a letter still
    // gives the lowercase letter.
    return game().scrambledKeyDown(keyCode);
}

QLineEdit* Form2::box(Box b) const {
    return b == Box::Scrambled ? txtScrambled : txtAnswer;
}

std::u32string Form2::text(Box b) const {
    return box(b)->text().toStdU32String();
}

void Form2::setText(Box b, std::u32string_view text) {
    box(b)->setText(qt(text));
    if (b == Box::Scrambled)
        fitScrambledWord();
}

// The box holds the longest word of any category whole; a word of a
// player's own list may be longer still: the font shrinks until the whole
// word shows, so the player never has to scroll through the letters.
void Form2::fitScrambledWord() {
    QFont font = this->font();
    const int room = fit::textRoom(txtScrambled, txtScrambled->size());
    const QString word = txtScrambled->text();
    if (QFontMetrics(font).horizontalAdvance(word) <= room) {
        // The window's font again, and whatever font it is given later.
        txtScrambled->setFont(QFont());
        return;
    }
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(word) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    txtScrambled->setFont(font);
}

void Form2::setFocus(Box b) {
    box(b)->setFocus();
}

void Form2::setCaret(Box b, int position) {
    box(b)->setCursorPosition(position);
}

void Form2::startClock() {
    m_restOfSecond = -1;
    tmrTime->start(1000);
}

void Form2::setClockEnabled(bool enabled) {
    if (!enabled) {
        if (tmrTime->isActive())
            m_restOfSecond = tmrTime->remainingTime();
        tmrTime->stop();
        return;
    }
    if (tmrTime->isActive())
        return;
    tmrTime->start(m_restOfSecond >= 0 ? std::max(m_restOfSecond, 1) : 1000);
    m_restOfSecond = -1;
}

void Form2::showGame() {
    show();
    raise();
    activateWindow();
}

void Form2::hideGame() {
    hide();
}

void Form2::showProgress(int timeLeft, int solved, int goal) {
    lblProgress->setText(qt(progressText(timeLeft, solved, goal)));
}

void Form2::announce(std::u32string_view text) {
    accessibility::announce(this, qt(text));
}

void Form2::reject() {}

void Form2::closeEvent(QCloseEvent* event) {
    event->ignore();
}
