#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The real program under a real Wayland compositor, with no X display in
# reach, so it falls back from X11 to native Wayland. tests/wayland_probe.py
# asks the compositor to maximise each window (KWin: the game window full
# screen) and checks it keeps its size, then plays through the accessibility
# stack: Start Game, a wrong answer, the message's exact title and text, OK,
# and the clock running on. The program must print no warning.
# Usage: dbus-run-session -- wayland_test.sh COMPOSITOR PROGRAM
#   weston (under with-xvfb.sh: weston's X11 back end, so that the maximise
#   button Qt draws can be clicked), mutter (headless; the probe presses the
#   maximise shortcut through mutter's remote-desktop interface) or kwin
#   (virtual; a KWin script).
. "$(dirname "$0")/e2e_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
compositor=$1
socket=zd-wayland-$$

# weston: the only visible window is found in a screenshot (its pixels of the
# window colour), and a button of the title bar Qt draws is clicked in the X
# server weston runs in: maximise 40 pixels from the window's right edge,
# minimise 62.
click_weston() {
  local top="" right=""
  wait_until 10 window_in_screenshot || fail "no window in weston's screenshots: $(cat "$root/png.log")"
  xdotool mousemove $((right - $1)) $((top + 14))
  sleep 0.2
  xdotool click 1
  xdotool mousemove 0 0
}

# window_in_screenshot: takes a screenshot and reads the top and right edges
# of the window in it into click_weston's top and right.
window_in_screenshot() {
  local shot
  rm -f "$root"/wayland-screenshot-*.png
  # It writes to XDG_PICTURES_DIR where that is set, else to the folder it
  # runs in.
  (cd "$root" && XDG_PICTURES_DIR=$root weston-screenshooter >"$root/shooter.log" 2>&1) ||
    fail "weston-screenshooter failed: $(cat "$root/shooter.log")"
  shot=$(ls "$root"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] || fail "weston-screenshooter wrote no picture: $(cat "$root/shooter.log")"
  read -r _ top right < <(/usr/bin/python3 "$here/png_window.py" "$shot" 2>"$root/png.log")
}

# The message shows over the game window, where no screenshot picks it out:
# it has the focus, and weston's own shortcut Super+Shift+M maximises it.
maximise_weston() {
  case $1 in
    "set options" | "Game In progress") click_weston 40 ;;
    *) xdotool key super+shift+m ;;
  esac
}

# KWin makes the game window full screen instead, the other state the game
# undoes.
maximise_kwin() {
  local script="$root/maximise-$RANDOM.js" id
  cat > "$script" <<JS
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows)
    if (w.caption === "$1" && w.caption === "Game In progress")
        w.fullScreen = true;
    else if (w.caption === "$1")
        w.setMaximize(true, true);
JS
  id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
         --method org.kde.kwin.Scripting.loadScript "$script" "zd$RANDOM" | sed -E 's/.*[ (]([0-9]+),\)$/\1/')
  # KWin 5 has the script at /ID, KWin 6 at /Scripting/ScriptID.
  for path in "/$id" "/Scripting/Script$id"; do
    gdbus call --session --dest org.kde.KWin --object-path "$path" \
      --method org.kde.kwin.Script.run >/dev/null 2>&1 && return
  done
  fail "KWin did not run the script $script"
}

case $compositor in
  weston | mutter | kwin) ;;
  *) echo "usage: $0 weston|mutter|kwin PROGRAM" >&2; exit 2 ;;
esac

root=$(mktemp -d)
mkdir -p "$root/lists" "$root/run"
chmod 700 "$root/run"
cp "$2" "$root/zembra-dazod"
printf 'stop\n' > "$root/lists/4.dat"
export XDG_RUNTIME_DIR=$root/run XDG_CONFIG_HOME=$root/config XDG_CACHE_HOME=$root/cache \
       XDG_DATA_HOME=$root/data WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM
# What the session bus starts on demand (the accessibility bus) gets the
# same folders, or it shares ~/.cache/at-spi with every other test.
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.UpdateActivationEnvironment \
  "{'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR', 'XDG_CACHE_HOME': '$XDG_CACHE_HOME', 'XDG_CONFIG_HOME': '$XDG_CONFIG_HOME', 'XDG_DATA_HOME': '$XDG_DATA_HOME'}" \
  >/dev/null || fail "could not set the session bus's environment"

case $compositor in
  weston)
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff204060\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' > "$root/weston.ini"
    # --debug lets weston-screenshooter take screenshots.
    weston --debug --config="$root/weston.ini" --backend=x11-backend.so --use-pixman \
      --socket="$socket" --width=1000 --height=740 >"$root/compositor.log" 2>&1 & ;;
  mutter)
    mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 \
      --wayland-display "$socket" >"$root/compositor.log" 2>&1 & ;;
  kwin)
    # The installed kwin_wayland carries a file capability that a container
    # refuses; a copy carries none.
    cp "$(command -v kwin_wayland)" "$root/kwin_wayland"
    "$root/kwin_wayland" --virtual --width 1024 --height 768 --socket "$socket" --no-lockscreen \
      >"$root/compositor.log" 2>&1 & ;;
esac
wm=$!
wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" ||
  { cat "$root/compositor.log" >&2; fail "$compositor did not start"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The accessibility bus and registry up first: a program that comes up
# while they start may never be listed.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' ||
  fail "the accessibility stack did not start"
# The protocol trace shows the maximised states the compositor sends.
(cd / && exec env -u DISPLAY WAYLAND_DEBUG=client "$root/zembra-dazod") 2>>"$root/stderr" &
pid=$!
case $compositor in
  mutter) request=(mutter) ;;
  *) export -f fail wait_until "maximise_$compositor" click_weston window_in_screenshot
     export root here
     request=(bash -c '"maximise_$0" "$1"' "$compositor") ;;
esac
/usr/bin/python3 "$here/wayland_probe.py" "$root/stderr" "${request[@]}" ||
  { tail -n 20 "$root/compositor.log" >&2; fail "the probe failed under $compositor"; }
# shown_anew: whether the program has shown a window since $shown of them.
shown_anew() {
  [ "$(grep -c 'get_toplevel' "$root/stderr")" -gt "$shown" ]
}
if [ "$compositor" = weston ]; then
  # Qt's title bar offers minimise too, and weston has no way to bring a
  # window back: the game window must show itself anew.
  shown=$(grep -c 'get_toplevel' "$root/stderr")
  for _ in 1 2 3; do # a click can land while the message is still going
    click_weston 62
    wait_until 2 grep -q 'set_minimized' "$root/stderr" && break
  done
  grep -q 'set_minimized' "$root/stderr" || fail "weston was not asked to minimise the game window"
  wait_until 5 shown_anew || fail "the minimised game window stayed away"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
# Everything the program printed beyond the Wayland protocol trace and the
# lines of others that it may print, one extended regular expression each:
allowed=(
  # the trace, as libwayland 1.21 to 1.24 stamp it ("[ 1234.567]") and as
  # 1.26 does ("[12:34:56.789012]");
  '^\[ *[0-9]+\.[0-9]+\]'
  '^\[[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]+\]'
  # Qt 6.8 about mutter 48 telling of the text-input focus leaving a window
  # the program has just closed (the event names the gone surface as nil);
  '^qt\.qpa\.wayland\.textinput: .*zwp_text_input_v3_leave.* Got leave event for surface 0x0 '
  # Qt 6.11 about at-spi 2.62 asking every program for its bus address, a
  # call that Qt's AT-SPI bridge does not answer.
  '^qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"$'
)
warnings=$(grep -vE "$(IFS='|'; echo "${allowed[*]}")" "$root/stderr" || true)
[ -z "$warnings" ] || fail "the program printed: $warnings"
echo "wayland_test: passed under $compositor"
