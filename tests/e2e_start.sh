#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The real program in a real X server: it opens "set options", Enter starts a
# game ("Game In progress"), and closing the options window ends the program
# at once with status 0.
# Usage: e2e_start.sh PROGRAM SOUNDS_DIR   (with an X server)
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop

start_program
press "set options" Return
wait_for "Game In progress" >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true

start_program
wmctrl -i -c "$(wait_for "set options")"
expect_exit 0
echo "e2e_start: passed"
