#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Two whole games in the Windows program under Wine, played with the keyboard
# alone on a one-word list, each message read as Windows copies it: three
# wrong answers and five right ones to the win, then a 30-second game to the
# time-out, and No to "Play again?" ends the program with status 0. There is
# no sound server at all (wine_lib.sh): the game plays in silence, and no
# wait on a sound that cannot play keeps a message from opening.
# Usage: wine_play.sh GAME   (with an X server; see wine_lib.sh)
. "$(dirname "$0")/wine_lib.sh"
wine_setup "$1" stop

start_program
press "set options" Return # 4 letters, 5 words, 30 Seconds
# The first letter jumps from the scrambled word into the answer box.
press "Game In progress" x Return
expect_text wrong "Sorry.  that's wrong.  You have 2chances left."
press "Game In progress" x Return
expect_text Wrong "Sorry. that's wrong.  You only have one chance left."
press "Game In progress" x Return
expect_text wrong "Sorry.  that's wrong.  The correct anser is stop"
for _ in 1 2 3 4 5; do
  press "Game In progress" s t o p Return
  expect_text correct "that is correct"
done
expect_text Done "good job!  you win!"
message_text results
[[ $text =~ ^You\ had[0-9]+\ seconds\ left\.$ ]] || fail "the report says '$text'"
press results Return
expect_text "Play again?" "Do you want to play again?" # Enter is Yes

# The second game runs out of time: 30 seconds, then the two reports.
press "set options" Return
wait_for "Game In progress" >/dev/null
expect_text "Game Over" "you lose!  You ran out of time.  The correct answer was:  stop!" 40
expect_text results "You were able to get 0word/s CORRECT>"
press "Play again?" n
expect_text "Thanks for Playing" \
  "Thanks for Playing Zembra Dazod.  Visit zembra-dazod.example for more great  games!"
expect_exit 0
echo "wine_play: passed"
