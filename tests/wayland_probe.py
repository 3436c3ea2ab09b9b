#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Plays the running game through the AT-SPI accessibility stack under a
Wayland compositor, and has the compositor maximise each window as it comes
(the options window, the game window, the message) and checks that it keeps
its size: presses Start Game, gives a wrong answer, reads the exact title
and text of the message, presses OK and checks that the clock runs on."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

sys.dont_write_bytecode = True
from atspi_common import BUTTONS, LABELS, TEXT_BOXES, child, press, showing_window, wait

# Usage: wayland_probe.py TRACE REQUEST...: TRACE is the program's Wayland
# protocol trace (WAYLAND_DEBUG=client); REQUEST is "mutter", or a command
# that asks the compositor to maximise the window whose title it is given.
trace, how = sys.argv[1], sys.argv[2:]


class MutterShortcut:
    """Super+Up, mutter's maximise shortcut, pressed through its
    remote-desktop interface for the window that has the focus. The session
    lasts as long as the D-Bus connection that made it, so it is made here."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call("/org/gnome/Mutter/RemoteDesktop", "", "CreateSession")[0]
        self.call(self.session, ".Session", "Start")

    def call(self, path, interface, method, args=None):
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path,
                                  "org.gnome.Mutter.RemoteDesktop" + interface, method, args,
                                  None, Gio.DBusCallFlags.NONE, 5000, None).unpack()

    def __call__(self, title):
        for keysym, down in ((0xffeb, True), (0xff52, True), (0xff52, False), (0xffeb, False)):
            self.call(self.session, ".Session", "NotifyKeyboardKeysym",
                      GLib.Variant("(ub)", (keysym, down)))


request = MutterShortcut() if how == ["mutter"] else \
    lambda title: subprocess.run(how + [title], check=True)


def toplevel(text, title):
    """The protocol id of the window with that title and the part of the
    trace from the program making it to the next window with that id (ids
    are reused once a window is gone); None when none has that title yet."""
    titles = list(re.finditer(r"xdg_toplevel[@#](\d+)\.set_title\(\"" + re.escape(title) + r"\"\)", text))
    if not titles:
        return None
    window, end = titles[-1].group(1), titles[-1].start()
    made = [f"get_toplevel(new id xdg_toplevel{sign}{window})" for sign in "#@"]
    start = max(max(text.rfind(m, 0, end) for m in made), 0)
    after = [i for i in (text.find(m, end) for m in made) if i >= 0]
    return window, text[start:min(after, default=len(text))]


def large_configures(title):
    """How often the compositor has told the window of that title a size
    larger than the program's windows: the maximised state arriving. Another
    window's configure (the game window's, as the message comes and goes)
    does not count."""
    with open(trace, errors="replace") as f:
        found = toplevel(f.read(), title)
    if found is None:
        return 0
    # libwayland 1.21 (Debian 12) writes "xdg_toplevel@16.configure(",
    # 1.23 (Debian 13) "xdg_toplevel#16.configure(".
    return len(re.findall(r"xdg_toplevel[@#]" + found[0] + r"\.configure\((?:[4-9]\d\d|\d{4,}), ", found[1]))


def modal_dialog(title):
    """Whether the program marked its window of that title a modal dialog
    through xdg-dialog-v1 (Qt 6.8 does so for a message box; Qt 6.4 knows no
    such protocol)."""
    with open(trace, errors="replace") as f:
        found = toplevel(f.read(), title)
    if found is None:
        return False
    window, since = found
    dialog = re.search(r"get_xdg_dialog\(new id xdg_dialog_v1[@#](\d+), xdg_toplevel[@#]" + window + r"\)", since)
    return bool(dialog and re.search(r"xdg_dialog_v1[@#]" + dialog.group(1) + r"\.set_modal\(\)", since))


def size(window):
    # Only the size: on Wayland a window's position is not known to it.
    extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (extents.width, extents.height)


def stays_at_size(title):
    window = wait(f"window titled {title}", showing_window(title))
    before = size(window)
    seen = large_configures(title)
    # Asked again if no maximised state comes: a click can land before the
    # compositor shows the window.
    for _ in range(3):
        request(title)
        end = time.monotonic() + 2
        while large_configures(title) == seen and time.monotonic() < end:
            time.sleep(0.1)
        if large_configures(title) > seen:
            break
    else:
        # Mutter 48 does not maximise a window marked a modal dialog: its
        # Super+Up is taken and nothing is sent. That refusal is fine for the
        # game, which must then just stay at its size and play on (the rest
        # of this probe plays on through the message). Mutter 43 and the
        # other compositors do maximise it, and any other window, or a
        # dialog not marked modal, must get the maximised state.
        if not (how == ["mutter"] and modal_dialog(title)):
            sys.exit(f"wayland_probe: no maximised state for '{title}'")
        wait(f"'{title}' at {before} after mutter refused to maximise it",
             lambda: (lambda w: w if w and size(w) == before else None)(showing_window(title)()), 5)
        print(f"wayland_probe: mutter does not maximise the modal '{title}'; "
              f"it kept its size {before[0]}x{before[1]}")
        return window
    # The window may follow the compositor for a frame before it returns.
    wait(f"'{title}' back at {before} after the maximise request",
         lambda: (lambda w: w if w and size(w) == before else None)(showing_window(title)()), 5)
    print(f"wayland_probe: '{title}' kept its size {before[0]}x{before[1]}")
    return window


options = stays_at_size("set options")
press(wait("Start Game button", lambda: child(options, "Start Game", BUTTONS)))
game = stays_at_size("Game In progress")

answer = wait("answer box", lambda: child(game, "Your Answer", TEXT_BOXES))
answer.queryEditableText().setTextContents("zzzz")
press(wait("Answer button", lambda: child(game, "Answer", BUTTONS)))

message = stays_at_size("wrong")
expected = "Sorry.  that's wrong.  You have 2chances left."
wait("message text", lambda: child(message, expected, LABELS))
press(wait("OK button", lambda: child(message, "OK", BUTTONS)))


def progress():
    # The clock and score are the game window's status bar.
    label = pyatspi.findDescendant(
        game, lambda n: n is not None and
        n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR) and
        n.name.startswith("Time left"))
    return label.name if label else None


first = wait("time-left report", progress)
wait("the clock running after OK", lambda: (lambda p: p if p and p != first else None)(progress()), 3)
print(f"wayland_probe: passed ({first} -> {progress()})")
