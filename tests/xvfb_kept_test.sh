#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The X server of with-xvfb.sh does not start afresh when its last client
# leaves. An X server that does so drops every client that has connected
# but is not yet set up, and a test or check that polls the server
# (xdotool, xdpyinfo) while the program starts makes that moment again and
# again: now and then the program's connection was the one dropped, and it
# printed "no display to show the game on" on a server that was there. What
# the server forgets in starting afresh shows it: a property of the root
# window, set by a client that has left, is still there for the next one.
# Usage: with-xvfb.sh xvfb_kept_test.sh
. "$(dirname "$0")/e2e_lib.sh"
xprop -root -f _ZEMBRA_DAZOD_KEPT 8s -set _ZEMBRA_DAZOD_KEPT kept ||
  fail "could not set a property on the root window of $DISPLAY"
kept=$(xprop -root _ZEMBRA_DAZOD_KEPT 2>&1) || true
[ "$kept" = '_ZEMBRA_DAZOD_KEPT(STRING) = "kept"' ] ||
  fail "the X server started afresh when its last client left; the next client read: $kept"
echo "xvfb_kept_test: passed"
