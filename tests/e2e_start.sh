#!/usr/bin/env bash
# The real program in a real X server: it opens "set options", Enter starts a
# game ("Game In progress") on a fixture list, and closing the options window
# at the start ends it with status 0.
# Usage: e2e_start.sh PROGRAM SOUNDS_DIR   (run under xvfb-run by CTest)
set -euo pipefail
fail() { echo "e2e_start: $*" >&2; [ -s "$root/stderr" ] && tail -n 30 "$root/stderr" >&2; exit 1; }
program=$1 sounds=$2
root=$(mktemp -d)
pid="" wm=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$root"' EXIT

# The program reads its lists beside itself: give a copy of it a fixture list.
mkdir -p "$root/lists"
cp "$program" "$root/zembra-dazod"
cp -r "$sounds" "$root/sounds"
printf 'stop\n' > "$root/lists/4.dat"

wait_for() { # NAME: the id of the visible window titled NAME, within 10 s
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# A window manager, so that windows are activated and closed as on a desktop.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$root"' EXIT

cd /
"$root/zembra-dazod" 2>"$root/stderr" &
pid=$!
options=$(wait_for "set options")
xdotool windowactivate --sync "$options"
xdotool key --window "$options" Return
wait_for "Game In progress" >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true

# Closing the options window ends the program at once, with status 0.
"$root/zembra-dazod" 2>>"$root/stderr" &
pid=$!
options=$(wait_for "set options")
wmctrl -i -c "$options"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "still running after its window was closed"; fi
wait "$pid" || fail "ended with status $?"
echo "e2e_start: passed"
