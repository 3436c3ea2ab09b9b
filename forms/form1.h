// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "view.h"
#include "wordlist.h"

#include <QDialog>

#include <functional>
#include <optional>

class Faults;
class MessageService;
class QComboBox;
class QLabel;
class QPushButton;
class RandomSource;

// The options window: the word length, the number of words and the time
// limit, and Start Game. Shown at start-up and again after each game; closing
// it ends the program. It is the game's way to the options and to the end of
// the program.
//
// It is a QDialog, though never modal, because only a dialog gives Enter to
// its default button from anywhere in the window.
class form1 : public QDialog, public Navigator {
    Q_OBJECT
public:
    // Starts a game with the three selected list positions (Game::start).
    using StartGame = std::function<std::optional<ListError>(int, int, int)>;

    // `random` is the game's random source, which the window reseeds as it
    // loads.
    form1(RandomSource& random, StartGame start, MessageService& messages, Faults& faults,
          QWidget* parent = nullptr);
    ~form1() override;

    void showOptions() override;
    void hideOptions() override;
    void endProgram() override;

public Q_SLOTS:
    void reject() override; // Escape does not close the options window

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdStart_Click();
    void Form_Unload();

    RandomSource& m_random;
    StartGame m_start;
    MessageService& m_messages;

    QLabel* LblLength;
    QComboBox* cmbLength;
    QLabel* LblDazod;
    QComboBox* cmbNumber;
    QLabel* LblTime;
    QComboBox* CmbTime;
    QPushButton* cmdStart;
};
