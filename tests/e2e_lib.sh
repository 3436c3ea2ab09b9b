# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests: sourced, not run. Call e2e_setup PROGRAM
# SOUNDS LIST_TEXT first, where SOUNDS is a sounds folder to copy, "none" for
# no sounds folder at all, or "broken" for one whose WAV files are damaged; it leaves a copy of the program and its sound module in $root with a
# fixture lists/4.dat beside it (the program reads its lists from its own
# folder), and a window manager running, so windows are activated and closed
# as on a desktop.
set -euo pipefail
root="" pid="" wm=""
# The test's own status stands: a compositor or window manager that is still
# writing its settings as it ends may keep the folder from going at once.
trap 'status=$?
      kill $pid $wm 2>/dev/null || true
      if [ -n "$root" ]; then rm -rf "$root" 2>/dev/null || { sleep 1; rm -rf "$root"; } || true; fi
      exit $status' EXIT

fail() {
  echo "${0##*/}: $*" >&2
  if [ -n "${E2E_SHOT:-}" ]; then import -window root "$E2E_SHOT" 2>/dev/null || true; fi
  wmctrl -l >&2 2>/dev/null || true
  if [ -s "$root/stderr" ]; then tail -n 30 "$root/stderr" >&2; fi
  exit 1
}

e2e_setup() {
  root=$(mktemp -d)
  mkdir -p "$root/lists"
  cp "$1" "$root/zembra-dazod"
  # The sound module goes beside the program, where the program loads it.
  cp "$(dirname "$1")/zembra-dazod-sound.so" "$root/"
  case "$2" in
    none) ;;
    broken)
      mkdir "$root/sounds"
      printf 'RIFF\x10\0\0\0WAVEjunk' > "$root/sounds/bell.wav"
      head -c 100 /dev/urandom > "$root/sounds/win.wav"
      : > "$root/sounds/wrong.wav" ;;
    *) cp -r "$2" "$root/sounds" ;;
  esac
  printf '%s\n' "$3" > "$root/lists/4.dat"
  start_wm
}

# Under load openbox now and then gives up at once ("Failed to open the
# display"); it is started again while the wait lasts, and what it said is
# shown when it never comes up.
start_wm() {
  local deadline=$((SECONDS + 30)) log
  log=$(mktemp)
  openbox --sm-disable >"$log" 2>&1 &
  wm=$!
  while [ $SECONDS -lt $deadline ]; do
    if wmctrl -m >/dev/null 2>&1; then rm -f "$log"; return; fi
    if ! kill -0 "$wm" 2>/dev/null; then
      openbox --sm-disable >>"$log" 2>&1 &
      wm=$!
    fi
    sleep 0.1
  done
  cat "$log" >&2
  rm -f "$log"
  fail "the window manager did not start"
}

# Starts the program ($program, or the copy in $root) from another working
# directory.
start_program() {
  (cd / && exec "${program:-$root/zembra-dazod}") 2>>"$root/stderr" &
  pid=$!
}

# wait_for TITLE [SECONDS]: prints the id of the visible window titled TITLE.
# The waits are by the clock and generous (30 s unless told): they cost a
# passing test nothing, and a machine running several suites at once may take
# seconds to start a program.
wait_for() {
  local deadline=$((SECONDS + ${2:-30})) id pattern
  # xdotool matches a regular expression: "Play again?" must match literally.
  pattern="^$(printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g')\$"
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then echo "$id"; return; fi
    sleep 0.1
  done
  fail "no window titled '$1'"
}

# press TITLE KEY...: waits for the window titled TITLE, makes it the active
# window and presses the keys in it.
press() {
  local id
  id=$(wait_for "$1")
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "$@"
}

# Waits up to 5 seconds for the program to end and checks its exit status.
expect_exit() {
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "still running"; fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "ended with status $status, not $1"
}
