#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# With no display to open, the program prints one line naming what it tried
# and exits with status 1 (no abort, no core dump): no display at all, an X
# display and a Wayland display that are not there, and Qt's Wayland plugin
# missing (the program's own qt.conf points Qt at a plugin folder with only
# the X11 one). Where Qt's own plugin folder has no Wayland plugin either
# (qt6-wayland is no need of the build), the program says so in every case.
# Usage: no_display_test.sh PROGRAM XCB_PLUGIN
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/plugins/platforms" "$root/alone"
cp "$1" "$root/zembra-dazod"
cp "$1" "$root/alone/zembra-dazod"
ln -s "$2" "$root/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$root/plugins" > "$root/alone/qt.conf"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$root
missing="; Qt's Wayland plugin, package qt6-wayland, is not installed"
plugin=$missing
# Qt names its Wayland plugin libqwayland-generic.so up to Debian 13, and
# libqwayland.so after.
! compgen -G "$(dirname "$2")/libqwayland*.so" >/dev/null || plugin=""

# program | DISPLAY | WAYLAND_DISPLAY | the line that must be printed, where
# {plugin} says whether Qt's own plugin folder has the Wayland plugin and
# {missing} says it has not
while IFS='|' read -r program display wayland expected; do
  expected=${expected//\{plugin\}/$plugin}
  expected=${expected//\{missing\}/$missing}
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY ${display:+DISPLAY=$display} ${wayland:+WAYLAND_DISPLAY=$wayland} \
    "$root/$program" 2>"$root/stderr" || status=$?
  if [ "$status" -ne 1 ] || [ "$(cat "$root/stderr")" != "$expected" ]; then
    echo "no_display_test: with DISPLAY='$display' WAYLAND_DISPLAY='$wayland': status $status, printed:" >&2
    cat "$root/stderr" >&2
    echo "wanted status 1 and: $expected" >&2
    exit 1
  fi
done <<'TABLE'
zembra-dazod|||zembra-dazod: no display to show the game on; tried X11 (DISPLAY is not set) and Wayland (WAYLAND_DISPLAY is not set{plugin})
zembra-dazod|:4999|nowhere|zembra-dazod: no display to show the game on; tried X11 (DISPLAY=:4999) and Wayland (WAYLAND_DISPLAY=nowhere{plugin})
alone/zembra-dazod||nowhere|zembra-dazod: no display to show the game on; tried X11 (DISPLAY is not set) and Wayland (WAYLAND_DISPLAY=nowhere{missing})
TABLE
echo "no_display_test: passed"
