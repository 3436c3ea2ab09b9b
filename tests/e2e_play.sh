#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Two whole games in the real program, played with the keyboard alone on a
# one-word list: five words to the win, then a 30-second game to the time-out,
# and No to "Play again?" ends the program with status 0.
# Usage: e2e_play.sh PROGRAM SOUNDS   (with an X server; see e2e_lib.sh)
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop

start_program
press "set options" Return # 4 letters, 5 words, 30 Seconds
for _ in 1 2 3 4 5; do
  # The first letter jumps from the scrambled word into the answer box.
  press "Game In progress" s t o p Return
  press correct Return
done
press Done Return
press results Return
press "Play again?" Return # Yes

# The second game runs out of time: 30 seconds, then the two reports.
press "set options" Return
wait_for "Game In progress" >/dev/null
wait_for "Game Over" 40 >/dev/null
press "Game Over" Return
press results Return
press "Play again?" n
press "Thanks for Playing" Return
expect_exit 0
echo "e2e_play: passed"
