#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Reads the running game through the AT-SPI accessibility stack, as a screen
reader would: finds both windows and their controls by their accessible names,
reads the scrambled word, presses Start Game and Answer, and reads the text
and title of the message that follows. Prints the scrambled word."""
import sys
import time

import pyatspi

# Roles are compared as values, not by their names: AT-SPI 2.56 (Debian 13)
# names the push-button role "button" where 2.46 (Debian 12) said "push
# button", and a screen reader goes by the role itself.
WINDOWS = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)
LISTS = (pyatspi.ROLE_COMBO_BOX,)
BUTTONS = (pyatspi.ROLE_PUSH_BUTTON,)
TEXT_BOXES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
LABELS = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT)


def wait(what, find, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"a11y_probe: no {what}")


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name in ("zembra-dazod", "Zembra Dazod"):
            return a
    return None


def labels(node):
    """The node's own name and the names of the labels it is labelled by: a
    combo box is named by its current entry, and by its label through the
    labelled-by relation."""
    names = [node.name]
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def child(root, name, roles):
    return pyatspi.findDescendant(
        root, lambda n: n is not None and n.getRole() in roles and name in labels(n))


def window(name):
    return lambda: child(app(), name, WINDOWS) if app() else None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    sys.exit(f"a11y_probe: {button.name} cannot be pressed")


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


options = wait("options window", window("set options"))
for name in ("category", "Number Of Dazod", "Time Limit"):
    wait(f"list named {name}", lambda: child(options, name, LISTS))
press(wait("Start Game button", lambda: child(options, "Start Game", BUTTONS)))

game = wait("game window", lambda: (lambda w: w if w and is_showing(w) else None)(
    window("Game In progress")()))
scrambled = wait("scrambled word box", lambda: child(game, "Scrambled Word", TEXT_BOXES))
word = wait("a dealt word", lambda: scrambled.queryText().getText(0, -1) or None)

answer = wait("answer box", lambda: child(game, "Your Answer", TEXT_BOXES))
answer.queryEditableText().setTextContents("zzzz")
press(wait("Answer button", lambda: child(game, "Answer", BUTTONS)))

message = wait("message titled wrong", window("wrong"))
expected = "Sorry.  that's wrong.  You have 2chances left."
wait("message text", lambda: child(message, expected, LABELS))
print(word)
