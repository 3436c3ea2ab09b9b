# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""What the AT-SPI probes share: the running game and its controls found as a
screen reader finds them, by role and accessible name, waits by the clock,
and buttons pressed through their actions. A probe imports it with bytecode
writing off, so that no __pycache__ lands beside the sources."""
import os
import sys
import time

import pyatspi

PROBE = os.path.splitext(os.path.basename(sys.argv[0]))[0]

# Roles are compared as values, not by their names: AT-SPI 2.56 (Debian 13)
# names the push-button role "button" where 2.46 (Debian 12) said "push
# button", and a screen reader goes by the role itself.
WINDOWS = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)
LISTS = (pyatspi.ROLE_COMBO_BOX,)
BUTTONS = (pyatspi.ROLE_PUSH_BUTTON,)
TEXT_BOXES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
LABELS = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT)


def wait(what, find, seconds=10.0):
    """What find() returns once it is not None; the probe fails, naming what
    it waited for, when that takes longer than seconds. An object that goes
    away while it is read (a window closing) counts as not found yet."""
    end = time.monotonic() + seconds
    error = None
    while time.monotonic() < end:
        try:
            found = find()
        except Exception as e:  # the stack raises errors of several types
            found, error = None, e
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"{PROBE}: no {what}" + (f" (last error: {error})" if error else ""))


def app():
    # Right after the accessibility bus starts the desktop may list no
    # programs yet: wait() asks again.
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


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def showing_window(title):
    """A finder for the game's showing window of that title."""
    def find():
        a = app()
        w = a and child(a, title, WINDOWS)
        return w if w and is_showing(w) else None
    return find


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    sys.exit(f"{PROBE}: {button.name} cannot be pressed")
