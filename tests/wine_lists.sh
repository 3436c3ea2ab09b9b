#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# A list the Windows program cannot use is reported under Wine in a message
# box that names it as Windows does, and the game stays at the options
# window, from which a good list then starts a game; taskkill then ends the
# program in order.
# Usage: wine_lists.sh GAME   (with an X server; see wine_lib.sh)
. "$(dirname "$0")/wine_lib.sh"
wine_setup "$1" stop
list=$root/lists/4.dat

# Each row: how lists/4.dat is made, and the cause the message gives.
make_missing() { rm -rf "$list"; }
make_folder() { rm -rf "$list"; mkdir "$list"; }
make_too_large() { rm -rf "$list"; truncate -s $((48 * 1024 * 1024 + 1)) "$list"; }
make_too_many() { rm -rf "$list"; seq 10001 >"$list"; }
make_too_long() { rm -rf "$list"; { echo stop; printf 'x%.0s' $(seq 1001); echo; } >"$list"; }
cases=(
  missing "the file does not exist"
  folder "it is a folder, not a file"
  too_large "the file is larger than 48 MiB"
  too_many "it holds more than 10000 words"
  too_long "line 2 holds a word longer than 1000 letters"
)

# shown ID PATTERN: ID is the visible window titled PATTERN.
shown() {
  [ "$(window_titled "$2")" = "$1" ]
}

start_program
options=$(wait_for "set options")
while [ ${#cases[@]} -gt 0 ]; do
  "make_${cases[0]}"
  press "set options" Return
  expect_text "Word list" "The word list \"$winroot\\lists\\4.dat\" cannot be used: ${cases[1]}."
  # (Waited for: a search that meets a window as it goes fails.)
  wait_until 10 shown "$options" '^set options$' || fail "${cases[0]}: the options window went"
  ! window_titled '^Game In progress$' >/dev/null || fail "${cases[0]}: a game started"
  cases=("${cases[@]:2}")
done

rm -rf "$list"
echo stop >"$list"
press "set options" Return
wait_for "Game In progress" >/dev/null
# Another program asks it to close, as Windows' taskkill does: the program
# ends in order, with status 0.
"${launcher[@]}" taskkill /im zembra-dazod.exe >/dev/null
expect_exit 0 10 taskkill
echo "wine_lists: passed"
