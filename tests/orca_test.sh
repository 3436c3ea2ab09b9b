#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The game played by ear with the real screen reader: Orca runs with its speech
# going to speech-dispatcher's dummy module, the game is driven by keys, and
# what Orca said is read back from the SPEECH OUTPUT lines of its debug log.
# Checked word for word: each list's label and value on focus and its new
# value after a key, every letter of the first dealt word and of the word
# dealt after a correct answer, a message's title and text, the clock and the
# score on Orca's status-bar command, and the spoken notices as time runs out.
# Orca's phrasing differs between releases; the test knows that of Orca 43
# (Debian 12, with Qt 6.4) and Orca 48 (Debian 13, with Qt 6.8). It exits 77
# (skipped) where Orca is not installed or is of another release.
# Usage: dbus-run-session -- orca_test.sh PROGRAM SOUNDS   (under xvfb-run)
if ! command -v orca >/dev/null; then
  echo "orca_test: skipped: Orca is not installed"
  exit 77
fi
# Orca runs once per user: "orca --replace" would end every other Orca of
# this user on the machine, a developer's own screen reader among them.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca_test: skipped: another Orca is running for this user; the test does not replace it"
  exit 77
fi
release=$(orca --version 2>/dev/null | grep -o -m 1 '[0-9][0-9]*' | head -n 1)
case "$release" in
  43 | 48) ;;
  *) echo "orca_test: skipped: the phrasing of Orca '$release' is not known to this test (43, 48)"
     exit 77 ;;
esac
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop
printf 'background\n' >"$root/lists/10.dat" # ten letters, none twice
orca="" log="$root/orca.log" seen=0
trap 'kill $pid $orca $(cat "$root/orca.pid" "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null) \
      $wm 2>/dev/null || true
      rm -rf "$root"' EXIT

# Orca and speech-dispatcher get a home of their own: speech goes to the
# dummy module, its sound to libao's null driver.
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share" \
  XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$root/prefs"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'default_driver=null\n' >"$HOME/.libao"
printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# What Orca has said so far, one utterance a line, without the full stop
# that some releases end it with.
spoken() {
  tr -d '\r' <"$log" 2>/dev/null |
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[ ]*{'established.*$/\1/p" | sed 's/\.$//'
}

said() {
  echo "${0##*/}: Orca said, last:" >&2
  spoken | tail -n 25 | sed 's/^/  | /' >&2
  cat "$root/orca.out" >&2 2>/dev/null || true
  tail -n 40 "$log" >&2 2>/dev/null || true
}

# hear TEXT [SECONDS]: waits for Orca to say TEXT, exactly (a full stop at
# its end aside), after what it has already been heard saying.
hear() {
  local tenths=$(( ${2:-10} * 10 )) n
  for _ in $(seq "$tenths"); do
    n=$(spoken | tail -n +$((seen + 1)) | grep -n -x -F -m 1 -- "${1%.}" | cut -d: -f1) || true
    if [ -n "$n" ]; then seen=$((seen + n)); return; fi
    sleep 0.1
  done
  said
  fail "Orca did not say '$1'"
}

# hear_match REGEX [SECONDS]: as hear, for the first utterance matching REGEX
# (extended, whole line), which is left in $heard.
heard=""
hear_match() {
  local tenths=$(( ${2:-10} * 10 )) line
  for _ in $(seq "$tenths"); do
    line=$(spoken | tail -n +$((seen + 1)) | grep -n -x -E -m 1 -- "$1") || true
    if [ -n "$line" ]; then seen=$((seen + ${line%%:*})); heard=${line#*:}; return; fi
    sleep 0.1
  done
  said
  fail "Orca said nothing like '$1'"
}

# A moment first for Orca to finish with the last event.
# A list as Orca reads it on the focus and after a change of entry: Orca 43
# with our list speaks the label and then the value; Orca 48 with Qt 6.8's own
# list names it by its value too, in one utterance.
hear_list() {
  if [ "$release" = 43 ]; then
    hear "$1 combo box." "${3:-10}"
    hear "$2."
  else
    hear "$1 $2 combo box $2." "${3:-10}"
  fi
}
hear_list_change() {
  if [ "$release" = 43 ]; then hear "$2"; else hear "$1 $2 combo box $2."; fi
}
hear_notice() {
  if [ "$release" = 43 ]; then
    hear "notification $1." "${2:-10}"
  else
    hear notification "${2:-10}"
    hear "$1"
  fi
}

key() {
  sleep 0.5
  xdotool key --clearmodifiers "$@"
}

# The dealt word as Orca reads it: the box's label, the word and its letters
# spelled, on the focus; the letters must be the ten of "background". Orca 48
# reads the first deal only by the spelled letters (it takes the focus into
# the box with the window, unspoken, and then speaks the box's new
# description), so there the spelled letters alone are checked. The word is
# left in $heard.
hear_dealt_word() {
  local word
  if [ "$release" = 43 ]; then
    hear "Scrambled Word read only text."
    hear_match '[a-z]{10}'
    word=$heard
    hear "$(printf '%s' "$word" | sed 's/./&, /g; s/, $//')"
  else
    hear_match '([a-z], ){9}[a-z]'
    word=$(printf '%s' "$heard" | tr -d ', ')
  fi
  [ "$(printf '%s' "$word" | fold -w1 | sort | tr -d '\n')" = abcdgknoru ] ||
    fail "Orca read '$word', not the letters of 'background'"
  heard=$word
}

# Orca writes its debug file through a block buffer; written to a terminal it
# is written a line at a time, so each utterance is in the log as it is said.
script -q -f -c "echo \$\$ >'$root/orca.pid'; exec orca -u '$root/prefs' \
  --debug-file=/dev/tty >'$root/orca.out' 2>&1" "$log" </dev/null >/dev/null 2>&1 &
orca=$!
hear "Screen reader on." 30

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
start_program
hear_list category "4 letters" 20
key Down
hear_list_change category "5 letters"
key End
hear_list_change category "10 letters"
key Tab
hear_list "Number Of Dazod" "5 words"
key Down
hear_list_change "Number Of Dazod" "10 words"
key Tab
hear_list "Time Limit" "30 Seconds"
key Down
hear_list_change "Time Limit" "1 Minute"
key Up
hear_list_change "Time Limit" "30 Seconds"
key Return # 10 letters, 10 words, 30 Seconds

hear_dealt_word
first=$heard
# Orca's status-bar command: the Orca key with keypad Enter, twice.
key --delay 150 Insert+KP_Enter Insert+KP_Enter
hear_match 'Time left 0:[0-2][0-9]    Solved 0 of 10 status ?bar'
key b a c k g r o u n d Return
hear "alert correct."
hear "that is correct."
key Return
hear_dealt_word
second=$heard

# The clock runs out with no key pressed.
hear_notice "10 seconds left" 30
hear_notice "5 seconds left"
hear "alert Game Over." 10
hear "you lose!  You ran out of time.  The correct answer was:  background!"
key Return
hear "alert results."
hear "You were able to get 1word/s CORRECT>"
key Return
hear "alert Play again?"
key n
press "Thanks for Playing" Return
expect_exit 0
echo "orca_test: passed (heard '$first', then '$second', spelled)"
