#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Runs a command with DISPLAY set to an X server of its own (Xvfb), ended
# when the command ends. The server picks its display number itself
# (-displayfd): it takes the first one it can listen on, so tests starting at
# the same moment, or in another root of this machine that shares its
# abstract sockets, never land on one display. xvfb-run -a guesses the number
# from lock files, which races with the first and cannot see the second.
# Usage: with-xvfb.sh COMMAND [ARG...]; ZD_XVFB_SCREEN sets the screen
# (default 1024x768x24).
set -euo pipefail
dir=$(mktemp -d)
server=
# A server that is ending and one that is starting must not meet: the new
# one can take the number the old one gives up while the old one still
# removes its socket, and a client then fails to open the display now and
# then. Servers start and end one at a time, under a lock on the folder
# /dev/shm itself, which the clean roots share with this machine (their /tmp
# is their own); a folder that is there anyway leaves no lock file behind.
lock=/dev/shm
[ -d "$lock" ] || lock=${TMPDIR:-/tmp}
exec {held}<"$lock"
cleanup() {
  flock "$held"
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  flock -u "$held"
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
flock "$held"
# -noreset: an X server starts afresh each time its last client leaves, and
# drops every client that has connected but is not set up yet. The probe
# below leaves, and so does each xdotool or xdpyinfo a test or check polls
# with: a program connecting at that moment was dropped now and then under
# load ("no display to show the game on", openbox's "Failed to open the
# display"), and what the clients had set (the X resources) was forgotten.
Xvfb -displayfd 3 -screen 0 "${ZD_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
  3>"$dir/display" 2>"$dir/log" {held}<&- &
server=$!
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  flock -u "$held"
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$dir/display")"
unset XAUTHORITY
# The number is written before the server takes every client: under load a
# client connecting at once was refused now and then. One that gets through
# shows it is ready, and only then may another server start or end.
for _ in $(seq 100); do
  command -v xdpyinfo >/dev/null || break
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
flock -u "$held"
# (the server, for a command that must tell its own end from the program's)
export ZD_XVFB_PID=$server
status=0
"$@" {held}<&- || status=$?
# A server that ended under the command is told of, with what it logged:
# its display number may meanwhile be another server's.
if ! kill -0 "$server" 2>/dev/null; then
  echo "with-xvfb: the X server $DISPLAY ended before the command did; it logged:" >&2
  cat "$dir/log" >&2
fi
exit "$status"
