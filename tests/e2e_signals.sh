#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP end the real program at once and in order, with
# a message open and with a sound playing: its windows go, no message follows,
# nothing is reported on stderr (a sanitizer build would say so there), and
# it ends by the signal itself, so its status is 128 + the signal's number.
# A signal the program was started with ignored (nohup) stays ignored.
# Usage: e2e_signals.sh PROGRAM SOUNDS   (with an X server; see e2e_lib.sh)
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop
# SDL's disk driver plays each cue in real time into a file, so that a cue
# takes as long as on a sound card (SDL3, under sdl2-compat, reads names of
# its own).
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$root/audio.raw" \
  SDL_AUDIO_DRIVER=disk SDL_AUDIO_DISK_OUTPUT_FILE="$root/audio.raw"

# ends_by SIGNAL: the program ends within 3 seconds with the status of SIGNAL.
ends_by() {
  expect_exit $((128 + $(kill -l "$1"))) 3 "SIG$1"
  ! grep -v XDG_RUNTIME_DIR "$root/stderr" || fail "SIG$1: something on stderr"
  ! xdotool search --onlyvisible --name "^(wrong|Game In progress|set options)\$" >/dev/null ||
    fail "SIG$1: a window stayed"
}

for signal in TERM INT HUP; do
  # With the "wrong" message open.
  start_program --default-signal=HUP,INT,TERM
  press "set options" Return
  press "Game In progress" x Return
  wait_for wrong >/dev/null
  kill -s "$signal" "$pid"
  ends_by "$signal"

  # While the wrong-answer cue plays: the message after it never opens.
  start_program --default-signal=HUP,INT,TERM
  press "set options" Return
  press "Game In progress" x
  xdotool key Return
  kill -s "$signal" "$pid"
  ends_by "$signal"
done

start_program --ignore-signal=HUP
wait_for "set options" >/dev/null
kill -s HUP "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "SIGHUP ended the program though it was started ignoring it"
kill -s TERM "$pid"
ends_by TERM
echo "e2e_signals: passed"
