#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Both windows of the Windows program keep one size, and their Windows frame
# says so: Wine hands a window's style on to the window manager as Motif
# hints, and a fixed frame (no WS_THICKFRAME) gives neither the resize
# function nor the resize handles, with a minimum size equal to the maximum.
# Each window keeps the title-bar buttons it has: the options window a
# close button, the game window none.
# Usage: wine_frames.sh GAME   (with an X server; see wine_lib.sh)
. "$(dirname "$0")/wine_lib.sh"
wine_setup "$1" stop

# Each row: the window's title, and the Motif functions and decorations Wine
# derives from its style. Functions: move 0x4, and close 0x20, which Wine
# offers for every window that takes input (the game window refuses it).
# Decorations: border 0x2, title 0x8, and the system menu 0x10 that holds
# the close button. A sizing frame would add resize, 0x2 and 0x4.
cases=(
  "set options" 0x24 0x1a
  "Game In progress" 0x24 0xa
)

# motif_hints ID: the flags, functions and decorations of the window's
# _MOTIF_WM_HINTS, as xprop prints them: "0x3, 0x24, 0x1a".
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = \([^,]*, [^,]*, [^,]*\).*/\1/p'
}

# fixed_size ID: the window's WM_NORMAL_HINTS give a minimum size equal to
# its maximum.
fixed_size() {
  local hints min max
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
  [ -n "$min" ] && [ "$min" = "$max" ]
}

# frame_is TITLE FUNCTIONS DECORATIONS: the window titled TITLE has those
# hints. Wine sets a window's hints as it maps it, and again when its style
# changes: the hints are waited for, the window looked up each time.
frame_is() {
  local id
  id=$(window_titled "$(title_pattern "$1")") || return 1
  got=$(motif_hints "$id")
  [ "$got" = "0x3, $2, $3" ] && fixed_size "$id"
}

start_program
got=""
check_frame() {
  wait_for "$1" >/dev/null
  wait_until 10 frame_is "$@" ||
    fail "'$1' has the Motif hints '$got', not '0x3, $2, $3', or no fixed size: $(xprop -id "$(window_titled "$(title_pattern "$1")")" WM_NORMAL_HINTS _MOTIF_WM_HINTS)"
}
check_frame "${cases[@]:0:3}"
press "set options" Return
check_frame "${cases[@]:3:3}"
# The game ends in order when asked to close from outside.
"${launcher[@]}" taskkill /im zembra-dazod.exe >/dev/null
expect_exit 0 10 taskkill
echo "wine_frames: passed"
