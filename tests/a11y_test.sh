#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The real program as assistive technology sees it: under Xvfb with a D-Bus
# session and the AT-SPI stack, tests/a11y_probe.py finds both windows by
# name, reads the scrambled word, presses Start Game and Answer, and reads
# the text and title of the message.
# Usage: dbus-run-session -- a11y_test.sh PROGRAM SOUNDS   (with an X server)
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
start_program
word=$(/usr/bin/python3 "$(dirname "$0")/a11y_probe.py") || fail "the accessibility probe failed"
[ "$(letters "$word")" = "opst" ] || fail "read '$word', not the letters of 'stop'"
echo "a11y_test: passed (read '$word')"
