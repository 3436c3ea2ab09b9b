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
winroot="" text="" holder="" copy_tries=0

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
  # Wine's sound goes to a PulseAudio server and nowhere else, not to a
  # sound card the machine may have: to the test's own (PipeWire's, started
  # by sound_server.sh) if it has one, else to none at all.
  "${launcher[@]}" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d pulse /f >/dev/null ||
    fail "Wine's sound driver cannot be set"
  # The program starts Wine's session afresh, as on a player's first start.
  wineserver -w
  [ -n "${ZD_SOUND_SERVER:-}" ] || export PULSE_SERVER=unix:$root/no-sound-server
  # Wine's drive Z: is the Linux root.
  winroot=Z:${root//\//\\}
  e2e_desktop "$2"
}

# press TITLE KEY...: as e2e_lib.sh's, but the keys go only once X's input
# focus is in the window. Wine maps a window that has just opened again as
# the program sets it up, and the window manager's frame holds the focus in
# between: a key pressed then reaches no window of the program.
press() {
  local title=$1
  wait_for "$title" >/dev/null
  shift
  wait_until 10 focused "$title" || fail "the window '$title' never took the focus"
  xdotool key --clearmodifiers "$@"
}

# focused TITLE: asks the window manager to make the window titled TITLE the
# active one, and is true once it has X's input focus. The window is looked
# up by its title each time: as Wine sets a window up it may put a new X
# window in the place of the first.
focused() {
  local id
  id=$(window_titled "$(title_pattern "$1")") || return 1
  timeout 5 xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]
}

# message_text TITLE [SECONDS]: sets $text to the text of the message titled
# TITLE (waited for as wait_for does), as the message itself copies it on
# Windows with Ctrl+C: a line of dashes, the title, dashes, the text, dashes,
# the buttons, dashes. Until it has, another program holds the clipboard with
# nothing in it, so that an earlier message's copy is not taken for this one.
message_text() {
  wait_for "$@" >/dev/null
  [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
  # xclip holds the clipboard until another program takes it.
  xclip -quiet -selection clipboard -i /dev/null >/dev/null 2>&1 &
  holder=$!
  wait_until 10 clipboard_empty || fail "no program took the clipboard"
  copy_tries=0
  wait_until 20 copy_of "$1" ||
    fail "the message '$1' did not copy itself (X's focus in $(xdotool getwindowfocus getwindowname 2>&1 | tr '\n' ' ')): $(cat "$root/clipboard")"
  text=$(sed -n 4p "$root/clipboard")
}

clipboard_empty() {
  local held
  held=$(read_clipboard) && [ -z "$held" ]
}

# read_clipboard: what the clipboard holds. xclip waits for the program that
# holds it to answer, and Wine may never answer: a second is enough.
read_clipboard() {
  timeout 1 xclip -o -selection clipboard 2>/dev/null
}

# copy_of TITLE: presses Ctrl+C in the message every second, until what
# the clipboard holds is its copy. Wine takes in what another program put on
# the clipboard a moment after the fact, and a copy made in that moment is
# overwritten with it; the next one stands.
copy_of() {
  if [ $((copy_tries++ % 10)) -eq 0 ] && focused "$1"; then
    xdotool key --clearmodifiers ctrl+c
  fi
  read_clipboard | tr -d '\r' >"$root/clipboard" || return 1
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
