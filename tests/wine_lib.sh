# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Shared by the tests that play the Windows program under Wine, as
# e2e_lib.sh's tests play Linux's, with whose helpers they play it: sourced,
# not run. Call wine_setup GAME LIST_TEXT first, where GAME is the game's
# folder as a player gets it (the program, its DLLs, lists, sounds), or a zip
# of it, and LIST_TEXT e2e_setup's. It leaves a copy of the folder in $root
# with the fixture lists/4.dat, a Wine prefix of the test's own in
# $root/prefix, whose processes end with the test, and a window manager
# running; start_program then starts the program under Wine (its status is
# the program's), and $winroot is $root as the program names it.
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
winroot="" text="" holder=""

wine_setup() {
  root=$(mktemp -d)
  if [ -d "$1" ]; then
    cp -r "$1/." "$root/"
  else
    # A zip of one folder, or of the folder's contents.
    (cd "$root" && cmake -E tar xf "$1") || fail "cannot unpack $1"
    local top=("$root"/*)
    if [ ${#top[@]} -eq 1 ] && [ -d "${top[0]}" ]; then
      mv "${top[0]}"/* "$root/" && rmdir "${top[0]}"
    fi
  fi
  [ -f "$root/zembra-dazod.exe" ] || fail "no zembra-dazod.exe in $1"
  program=$root/zembra-dazod.exe
  launcher=("$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/wine-run")
  # The program gets the environment a player's session gives it: no Qt
  # variable of the test's (wine-run would hand each one on).
  while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep '^QT_' || true)
  export WINEPREFIX=$root/prefix
  at_exit 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null'
  at_exit '[ -z "$holder" ] || kill "$holder" 2>/dev/null'
  "${launcher[@]}" --new-prefix || fail "no Wine prefix: $(tail -n 20 "$WINEPREFIX/wineboot.log")"
  # Wine's drive Z: is the Linux root.
  winroot=Z:${root//\//\\}
  e2e_desktop "$2"
}

# message_text TITLE [SECONDS]: sets $text to the text of the message titled
# TITLE (waited for as wait_for does), as the message itself copies it on
# Windows with Ctrl+C: a line of dashes, the title, dashes, the text, dashes,
# the buttons, dashes. Until it has, another program holds the clipboard with
# nothing in it, so that an earlier message's copy is not taken for this one.
message_text() {
  local id
  id=$(wait_for "$@")
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  # xclip holds the clipboard until another program takes it.
  xclip -quiet -selection clipboard -i /dev/null >/dev/null 2>&1 &
  holder=$!
  wait_until 10 clipboard_empty || fail "no program took the clipboard"
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers ctrl+c
  wait_until 10 copied "$1" || fail "the message '$1' did not copy itself: $(cat "$root/clipboard")"
  text=$(sed -n 4p "$root/clipboard")
}

clipboard_empty() {
  local held
  held=$(xclip -o -selection clipboard 2>/dev/null) && [ -z "$held" ]
}

copied() {
  xclip -o -selection clipboard 2>/dev/null | tr -d '\r' >"$root/clipboard" || return 1
  [ "$(sed -n 2p "$root/clipboard")" = "$1" ] &&
    [ "$(sed -n 1p "$root/clipboard")" = "$(sed -n 3p "$root/clipboard")" ]
}

# expect_text TITLE TEXT [SECONDS]: the message titled TITLE says TEXT,
# exactly; Enter then closes it.
expect_text() {
  message_text "$1" "${3:-30}"
  [ "$text" = "$2" ] || fail "the message '$1' says '$text', not '$2'"
  press "$1" Return
}
