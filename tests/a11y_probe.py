#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Reads the running game through the AT-SPI accessibility stack, as a screen
reader would: finds both windows and their controls by their accessible names,
reads the scrambled word, presses Start Game and Answer, and reads the text
and title of the message that follows. Prints the scrambled word."""
import sys

sys.dont_write_bytecode = True
from atspi_common import BUTTONS, LABELS, LISTS, TEXT_BOXES, child, press, showing_window, wait

options = wait("options window", showing_window("set options"))
for name in ("category", "Number Of Dazod", "Time Limit"):
    wait(f"list named {name}", lambda: child(options, name, LISTS))
press(wait("Start Game button", lambda: child(options, "Start Game", BUTTONS)))

game = wait("game window", showing_window("Game In progress"))
scrambled = wait("scrambled word box", lambda: child(game, "Scrambled Word", TEXT_BOXES))
word = wait("a dealt word", lambda: scrambled.queryText().getText(0, -1) or None)

answer = wait("answer box", lambda: child(game, "Your Answer", TEXT_BOXES))
answer.queryEditableText().setTextContents("zzzz")
press(wait("Answer button", lambda: child(game, "Answer", BUTTONS)))

message = wait("message titled wrong", showing_window("wrong"))
expected = "Sorry.  that's wrong.  You have 2chances left."
wait("message text", lambda: child(message, expected, LABELS))
print(word)
