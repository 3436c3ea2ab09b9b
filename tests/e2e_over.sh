#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Messages open over the game's own windows, whatever window the player
# clicked last: the word-list error over the options window, and "Game Over"
# over the game window while another program's window is the active one. Each
# is a transient, modal dialog of its window, centred on it.
# Usage: e2e_over.sh PROGRAM SOUNDS   (with an X server; see e2e_lib.sh)
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop

# centre ID: prints the centre of window ID as "x y".
centre() {
  xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /Width/ { w = $NF } /Height/ { h = $NF } END { print x + w / 2, y + h / 2 }'
}

# check_over BOX OWNER: BOX is a modal dialog of OWNER, centred on it.
check_over() {
  local transient box_centre owner_centre
  transient=$(xprop -id "$1" WM_TRANSIENT_FOR | awk '{ print $NF }')
  [ "$((transient))" -eq "$2" ] || fail "message $1 is over window '$transient', not $2"
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "message $1 is not modal"
  read -r bx by <<<"$(centre "$1")"
  read -r ox oy <<<"$(centre "$2")"
  awk -v bx="$bx" -v by="$by" -v ox="$ox" -v oy="$oy" 'BEGIN {
        d = (bx - ox) ^ 2 + (by - oy) ^ 2; exit !(d <= 30 ^ 2) }' ||
    fail "message centred at $bx,$by, its window at $ox,$oy"
}

start_program
options=$(wait_for "set options")
# Away from the screen's edges, so that a message centred on it fits.
xdotool windowmove --sync "$options" 300 250
# 5 letters: no such list in the fixture folder.
press "set options" Down Return
check_over "$(wait_for "Word list")" "$options"
press "Word list" Return
press "set options" Up Return # 4 letters, 5 words, 30 Seconds

game=$(wait_for "Game In progress")
xdotool windowmove --sync "$game" 560 380
# The player turns to another program's window while the clock runs down.
xmessage -title other "another program" 2>/dev/null &
other=$!
at_exit 'kill $other 2>/dev/null'
xdotool windowactivate --sync "$(wait_for other)" >/dev/null 2>&1 || true
check_over "$(wait_for "Game Over" 40)" "$game"

press "Game Over" Return
press results Return
press "Play again?" n
press "Thanks for Playing" Return
expect_exit 0
echo "e2e_over: passed"
