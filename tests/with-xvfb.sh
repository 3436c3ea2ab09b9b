#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Runs a command with DISPLAY set to an X server of its own (Xvfb), ended
# when the command ends. The server picks its display number itself
# (-displayfd): it takes the first one it can listen on, so tests starting at
# the same moment, or in another root of this machine that shares its
# abstract sockets, never land on one display. xvfb-run -a guesses the number
# from lock files, which races with the first and cannot see the second.
# Usage: with-xvfb.sh COMMAND [ARG...]
set -euo pipefail
dir=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 300); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$dir/display")"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
