#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# A real sound server of the test's own, with a null sink whose monitor the
# test records.
#
#   sound_server.sh run pipewire|pulseaudio PROGRAM [ARGS...]
#     makes a runtime folder, a home and a D-Bus session of their own, runs
#     PROGRAM in them with ZD_SOUND_SERVER set to this script and
#     ZD_SOUND_SINK to the file that gets what the sink plays while the
#     server runs (sound_server.sh records it), and at the end
#     ends every process it started, by its PID.
#   sound_server.sh start|stop|kill|stall|resume
#     (from PROGRAM) starts the server and waits until its sink is there
#     and recorded; ends it; ends it with SIGKILL as it stands, stalled or
#     not, as a watchdog or `kill -9` does; stops it with SIGSTOP; continues
#     it with SIGCONT.
#
# The sink plays 16-bit mono at 44.1 kHz, the game's own format, so that the
# monitor gives the cue's samples back as they are.
set -euo pipefail
self=$(readlink -f "$0")
. "$(dirname "$self")/e2e_lib.sh"

# The PIDs of the running server, one a line.
pids() { cat "$ZD_SOUND_DIR/pids" 2>/dev/null || true; }

start_pipewire() {
  mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
  # The graph runs at the sink's rate: nothing is resampled. A quantum of
  # at least 1024 frames keeps a machine busy with other tests from running
  # the graph dry.
  printf 'context.properties = { default.clock.rate = 44100 default.clock.allowed-rates = [ 44100 ] default.clock.min-quantum = 1024 }\n' \
    >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/rate.conf"
  pipewire >>"$ZD_SOUND_DIR/log" 2>&1 &
  echo $! >>"$ZD_SOUND_DIR/pids"
  wait_until 10 test -e "$ZD_SOUND_DIR/runtime/pipewire-0" ||
    fail "no $ZD_SOUND_DIR/runtime/pipewire-0; the server said: $(tail -n 20 "$ZD_SOUND_DIR/log")"
  wireplumber >>"$ZD_SOUND_DIR/log" 2>&1 &
  echo $! >>"$ZD_SOUND_DIR/pids"
  pipewire-pulse >>"$ZD_SOUND_DIR/log" 2>&1 &
  echo $! >>"$ZD_SOUND_DIR/pids"
  wait_for_pactl
  pactl load-module module-null-sink sink_name=zd format=s16le rate=44100 channels=1 \
    channel_map=mono >/dev/null
  record
}

start_pulseaudio() {
  cat >"$ZD_SOUND_DIR/default.pa" <<'EOF'
load-module module-native-protocol-unix
load-module module-null-sink sink_name=zd format=s16le rate=44100 channels=1 channel_map=mono norewinds=1
EOF
  # Run as root (CI), PulseAudio warns but works as any user's server.
  pulseaudio -n -F "$ZD_SOUND_DIR/default.pa" --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --disallow-exit --enable-memfd=no --log-target=stderr >>"$ZD_SOUND_DIR/log" 2>&1 &
  echo $! >>"$ZD_SOUND_DIR/pids"
  wait_for_pactl
  record
}

# Records what the sink plays, appending to $ZD_SOUND_DIR/sink.raw for as
# long as the server runs. Recording from the start also keeps the sink's
# latency low: an idle null sink of PulseAudio sleeps up to two seconds at a
# time and notices a new stream only when it wakes, so a cue on a stream just
# opened would start that late, which a desktop's sink does not do.
record() {
  parec --latency-msec=10 -d zd.monitor --raw --format=s16le --rate=44100 --channels=1 \
    >>"$ZD_SOUND_DIR/sink.raw" 2>>"$ZD_SOUND_DIR/log" &
  echo $! >>"$ZD_SOUND_DIR/pids"
}

settled() {
  pactl info 2>/dev/null | grep -qx 'Default Sink: zd' &&
    [ -n "$(pactl list short source-outputs 2>/dev/null)" ]
}

wait_for_pactl() {
  wait_until 10 answers ||
    fail "the server did not answer; it said: $(tail -n 20 "$ZD_SOUND_DIR/log")"
}

answers() {
  pactl info >/dev/null 2>&1
}

# stop_server [KILL]: ends the server, continued first so that it ends in
# order, or with KILL killed where it stands.
stop_server() {
  local p
  for p in $(pids); do
    if [ "${1:-}" = KILL ]; then
      kill -KILL "$p" 2>/dev/null || true
    else
      kill -CONT "$p" 2>/dev/null || true
      kill "$p" 2>/dev/null || true
    fi
  done
  for p in $(pids); do
    wait_until 5 gone "$p" || kill -KILL "$p" 2>/dev/null || true
  done
  : >"$ZD_SOUND_DIR/pids"
  # A killed server leaves its sockets behind: they go, so that the next
  # start waits for the new server's own.
  [ "${1:-}" != KILL ] || rm -f "$XDG_RUNTIME_DIR"/pipewire-0* "$XDG_RUNTIME_DIR/pulse/native"
}

# A PulseAudio server killed outright leaves its shared memory in /dev/shm
# (one that ends in order takes it away with it): what is new since the run
# began, and no process maps any more, goes with the run.
shm_segments() {
  find /dev/shm -maxdepth 1 -name 'pulse-shm-*' -user "$(id -u)" 2>/dev/null | sort
}
remove_stale_shm() {
  local segment
  for segment in $(comm -13 <(printf '%s\n' "$1") <(shm_segments)); do
    grep -qs -- "$segment" /proc/[0-9]*/maps || rm -f -- "$segment"
  done
}

case "${1:-}" in
  run)
    [ $# -ge 3 ] || fail "usage: $0 run pipewire|pulseaudio PROGRAM [ARGS...]"
    server=$2
    shift 2
    # e2e_lib.sh's trap removes the folder.
    root=$(mktemp -d)
    ZD_SOUND_DIR=$root
    export ZD_SOUND_DIR ZD_SOUND_SERVER="$self"
    echo "$server" >"$ZD_SOUND_DIR/server"
    export ZD_SOUND_SINK="$ZD_SOUND_DIR/sink.raw"
    : >"$ZD_SOUND_SINK"
    export XDG_RUNTIME_DIR="$ZD_SOUND_DIR/runtime" HOME="$ZD_SOUND_DIR/home"
    export XDG_CONFIG_HOME="$ZD_SOUND_DIR/home/.config" XDG_STATE_HOME="$ZD_SOUND_DIR/home/.state"
    export XDG_DATA_HOME="$ZD_SOUND_DIR/home/.data" PULSE_SERVER="unix:$ZD_SOUND_DIR/runtime/pulse/native"
    unset PULSE_RUNTIME_PATH PIPEWIRE_RUNTIME_DIR PIPEWIRE_REMOTE DISPLAY WAYLAND_DISPLAY
    mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
    dbus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nosyslog)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$dbus")
    dbus_pid=$(sed -n 2p <<<"$dbus")
    export DBUS_SESSION_BUS_ADDRESS
    shm_before=$(shm_segments)
    at_exit '"$self" stop'
    at_exit 'kill "$dbus_pid" 2>/dev/null'
    at_exit 'remove_stale_shm "$shm_before"'
    at_exit '[ "$status" -eq 0 ] || { echo "--- the server said:" >&2; tail -n 30 "$ZD_SOUND_DIR/log" >&2; }'
    : >"$ZD_SOUND_DIR/log"
    status=0
    "$@" || status=$?
    # 77 is CTest's skip; a QtTest program's status is its count of failures.
    [ "$status" -ne 77 ] || status=1
    exit $status ;;
  start | stop | kill | stall | resume)
    [ -n "${ZD_SOUND_DIR:-}" ] || fail "not under '$0 run'"
    ;;
  *) fail "usage: $0 run SERVER PROGRAM [ARGS...] | start | stop | kill | stall | resume" ;;
esac

server=$(cat "$ZD_SOUND_DIR/server")
case "$1" in
  start)
    [ -z "$(pids)" ] || fail "the server is running"
    "start_$server"
    # A desktop's server is long settled when a game plays: here the start
    # ends only once the sink is the server's default one (WirePlumber
    # makes it so a moment after it is loaded, and a stream opened before
    # that is linked to nothing) and the recorder's stream is there.
    wait_until 10 settled ||
      fail "the server did not settle; it said: $(tail -n 20 "$ZD_SOUND_DIR/log")" ;;
  stop) stop_server ;;
  kill) stop_server KILL ;;
  stall) for p in $(pids); do kill -STOP "$p"; done ;;
  resume) for p in $(pids); do kill -CONT "$p"; done ;;
esac
