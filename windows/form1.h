// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <memory>

class Declarations;
class Form2;
class MessageService;
class SoundService;
class QComboBox;
class QLabel;
class QPushButton;

// The options window: the word length, the number of words and the time
// limit, and Start Game. Shown at start-up and again after each game; closing
// it ends the program.
//
// It is a QDialog, though never modal, because only a dialog gives Enter to
// its default button from anywhere in the window.
class form1 : public QDialog {
    Q_OBJECT
public:
    form1(Declarations& state, MessageService& messages, SoundService& sound,
          QWidget* parent = nullptr);
    ~form1() override;

    // The game window, once the first game has started.
    Form2* gameWindow() const { return m_game.get(); }
    void focusLength();
    // The window messages open over: the game window while it is shown (the
    // messages of play), else this one (the word-list error).
    QWidget* messageWindow();

public Q_SLOTS:
    void reject() override; // Escape does not close the options window

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdStart_Click();
    void Form_Unload();

    Declarations& m_state;
    MessageService& m_messages;
    SoundService& m_sound;
    std::unique_ptr<Form2> m_game;

    QLabel* LblLength;
    QComboBox* cmbLength;
    QLabel* LblDazod;
    QComboBox* cmbNumber;
    QLabel* LblTime;
    QComboBox* CmbTime;
    QPushButton* cmdStart;
};
