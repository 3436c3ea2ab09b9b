#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Windows program's cues reach a real sound server under Wine, whole: a
# game to the win and one to the time-out, each cue found sample for sample
# in what the server's sink played after the key that brought it (heard_cue
# compares the recording with the sounds' WAV files).
# Usage: sound_server.sh run pipewire with-xvfb.sh wine_sound.sh GAME SOUNDS HEARD_CUE
. "$(dirname "$0")/wine_lib.sh"
wine_setup "$1" stop
sounds=$2 heard_cue=$3
"$ZD_SOUND_SERVER" start

# after CUE KEYS...: presses the keys (press's arguments) and waits until
# what the sink played since then holds CUE whole: a minute at most, which
# covers the time-out's 30 seconds.
after() {
  local cue=$1 from
  shift
  # At a sample's first byte.
  from=$(($(stat -c %s "$ZD_SOUND_SINK") / 2 * 2))
  if [ $# -gt 0 ]; then press "$@"; fi
  "$heard_cue" "$ZD_SOUND_SINK" "$from" 60 "$sounds/$cue" || fail "$cue was not heard whole"
}

start_program
press "set options" Return
after wrong.wav "Game In progress" x Return
press wrong Return
for _ in 1 2 3 4; do
  after bell.wav "Game In progress" s t o p Return
  press correct Return
done
after bell.wav "Game In progress" s t o p Return
# The fifth right answer wins once its message is closed.
after win.wav correct Return
press Done Return
press results Return
press "Play again?" Return

# The clock runs out 30 seconds after the game starts.
after timeup.wav "set options" Return
press "Game Over" Return
press results Return
press "Play again?" n
press "Thanks for Playing" Return
expect_exit 0
echo "wine_sound: passed"
