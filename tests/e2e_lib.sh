# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Shared by the tests' shell scripts: sourced, not run. Call e2e_setup PROGRAM
# SOUNDS LIST_TEXT first, where SOUNDS is a sounds folder to copy, "none" for
# no sounds folder at all, or "broken" for one whose WAV files are damaged;
# it leaves a copy of the program and its sound module in $root with a
# fixture lists/4.dat beside it (the program reads its lists from its own
# folder), and a window manager running, so windows are activated and closed
# as on a desktop. wine_lib.sh sets up the Windows program so.
set -euo pipefail
root="" pid="" wm="" at_exit_steps=() launcher=()

# at_exit COMMAND: COMMAND runs when the test ends, however it ends, before
# the program and the window manager are ended and $root removed; $status is
# the test's exit status then. A test adds its own steps here rather than
# setting a trap of its own.
at_exit() {
  at_exit_steps+=("$1")
}

# alive PID: whether the process runs (an ended child not yet waited for
# does not).
alive() {
  [ -e "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# gone PID: whether the process has ended.
gone() {
  ! alive "$1"
}

# The test's own status stands. A compositor or window manager writes its
# settings into the folder as it ends (mutter its session file): the folder
# goes once both have ended, five seconds at most each.
trap 'status=$?
      for step in "${at_exit_steps[@]}"; do eval "$step" || true; done
      kill $pid $wm 2>/dev/null || true
      for p in $pid $wm; do wait_until 5 gone "$p" || true; done
      if [ -n "$root" ]; then rm -rf "$root" 2>/dev/null || { sleep 1; rm -rf "$root"; } || true; fi
      exit $status' EXIT

# wait_until SECONDS COMMAND [ARG...]: runs COMMAND every tenth of a second
# until it succeeds, for SECONDS at most; fails when it never did. Every wait
# of the tests is one of these, by the clock: a machine running several
# suites at once may take seconds for what is otherwise at once.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# letters WORD: the letters of WORD in sorted order, to compare a scrambled
# word with the word it was made from.
letters() {
  printf '%s' "$1" | fold -w1 | sort | tr -d '\n'
}

fail() {
  echo "${0##*/}: $*" >&2
  if [ -n "${E2E_SHOT:-}" ]; then import -window root "$E2E_SHOT" 2>/dev/null || true; fi
  wmctrl -l >&2 2>/dev/null || true
  if [ -s "$root/stderr" ]; then tail -n 30 "$root/stderr" >&2; fi
  exit 1
}

e2e_setup() {
  root=$(mktemp -d)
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
  e2e_desktop "$3"
}

# e2e_desktop LIST_TEXT: the rest of the setup, once $root holds the
# program: the fixture list, the home and the window manager.
e2e_desktop() {
  mkdir -p "$root/lists"
  printf '%s\n' "$1" > "$root/lists/4.dat"
  # A first run on a new account, as a distribution's build runs the tests.
  if [ -n "${E2E_FRESH_HOME:-}" ]; then
    export HOME=$root/home
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
    mkdir "$HOME"
  fi
  start_wm
}

# Under load openbox now and then gives up at once ("Failed to open the
# display"); it is started again while the wait lasts, and what it said is
# shown when it never comes up. It is ready only once it runs its startup
# command: it answers wmctrl as soon as it has taken the screen, before it
# has loaded its theme, and a window mapped in between is never managed
# (nor shown). Slow font set-up widens that gap to seconds: where a font
# folder changed after the system's font cache was made (as in a new root),
# fontconfig with SOURCE_DATE_EPOCH set writes a cache of its own that it
# then takes for stale, so every program scans those fonts again.
start_wm() {
  wm_log=$(mktemp)
  wm_flag=$(mktemp -d)
  openbox --sm-disable --startup "touch $wm_flag/ready" >"$wm_log" 2>&1 &
  wm=$!
  if wait_until 30 wm_running; then rm -rf "$wm_log" "$wm_flag"; return; fi
  cat "$wm_log" >&2
  rm -rf "$wm_log" "$wm_flag"
  fail "the window manager did not start"
}

wm_running() {
  [ -e "$wm_flag/ready" ] && wmctrl -m >/dev/null 2>&1 && return
  if ! kill -0 "$wm" 2>/dev/null; then
    openbox --sm-disable --startup "touch $wm_flag/ready" >>"$wm_log" 2>&1 &
    wm=$!
  fi
  return 1
}

# start_program [ENV-ARGUMENT...]: starts the program ($program, or the copy
# in $root) from another working directory, through env(1) with the given
# arguments (variables, signal dispositions) if any, and through $launcher
# if set (Wine, for the Windows program).
start_program() {
  (cd / && exec env "$@" "${launcher[@]}" "${program:-$root/zembra-dazod}") 2>>"$root/stderr" &
  pid=$!
}

# wait_for TITLE [SECONDS]: prints the id of the visible window titled TITLE.
# The wait is generous (30 s unless told): it costs a passing test nothing.
wait_for() {
  wait_until "${2:-30}" window_titled "$(title_pattern "$1")" || fail "no window titled '$1'"
}

# title_pattern TITLE: the regular expression xdotool matches against the
# whole of TITLE, literally ("Play again?" has a question mark).
title_pattern() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|]/\\&/g')"
}

# wait_shown TITLE SECONDS: waits, SECONDS at most, until the window titled
# TITLE shows, or until the program ($pid) has ended first; true when it
# showed. For a start that may fail, where wait_for would wait it out.
wait_shown() {
  local pattern
  pattern=$(title_pattern "$1")
  wait_until "$2" shown_or_ended "$pattern" && window_titled "$pattern" >/dev/null
}

shown_or_ended() {
  window_titled "$1" >/dev/null || gone "$pid"
}

window_titled() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
  [ -n "$id" ] && echo "$id"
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

# expect_exit STATUS [SECONDS] [WHAT]: waits up to SECONDS (5 unless told) for
# the program to end and checks its exit status; WHAT, if given, names what
# should have ended it.
expect_exit() {
  local status=0 what=${3:+"$3: "}
  wait_until "${2:-5}" ended || fail "${what}still running after ${2:-5} seconds"
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "${what}ended with status $status, not $1"
}

ended() {
  ! kill -0 "$pid" 2>/dev/null
}
