#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Runs a command under the settings a desktop hands an X11 Qt program: its
# name in XDG_CURRENT_DESKTOP (which picks Qt's platform theme), the font and
# colours in that theme's own files, the X resources' dpi, a style. Needs
# DISPLAY (with-xvfb.sh). Sets ZD_EXPECT_DARK=1 where the desktop is dark,
# ZD_EXPECT_CONTRAST=1 where it asks for high contrast.
# Usage: desktop_env.sh SETTING COMMAND [ARG...]
. "$(dirname "$0")/e2e_lib.sh"
setting=$1
shift
root=$(mktemp -d)
# (with-xvfb.sh's server keeps the X resources set below once xrdb leaves)
fake=
at_exit 'kill $fake 2>/dev/null'
export XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/run"
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

gtk() { printf '[Settings]\n%s\n' "$@" > "$XDG_CONFIG_HOME/gtk-3.0/settings.ini"; }
gnome() { export XDG_CURRENT_DESKTOP=GNOME; gtk "$@"; }
# portal SCHEME HIGH_CONTRAST: GNOME whose portal reports these (needs a
# session bus, and the fake portal in ZD_FAKE_PORTAL).
portal() {
  gnome 'gtk-font-name=Cantarell 11'
  "$ZD_FAKE_PORTAL" "$1" "$2" "$root/ready" &
  fake=$!
  wait_until 10 test -e "$root/ready" || fail "the fake portal did not start"
}

case "$setting" in
  default) ;;
  dpi144) echo 'Xft.dpi: 144' | xrdb -nocpp -merge ;;
  dpi144-unscaled) echo 'Xft.dpi: 144' | xrdb -nocpp -merge; export QT_ENABLE_HIGHDPI_SCALING=0 ;;
  gnome) gnome 'gtk-font-name=Cantarell 11' ;;
  gnome-large) gnome 'gtk-font-name=Cantarell 16' ;;
  gnome-dark)
    gnome 'gtk-font-name=Cantarell 11' 'gtk-application-prefer-dark-theme=1'
    export ZD_EXPECT_DARK=1 ;;
  gnome-portal) gnome 'gtk-font-name=Cantarell 11'; export QT_QPA_PLATFORMTHEME=xdgdesktopportal ;;
  xfce) export XDG_CURRENT_DESKTOP=XFCE; gtk 'gtk-font-name=Cantarell 11' ;;
  kde)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 ZD_EXPECT_DARK=1
    cat > "$XDG_CONFIG_HOME/kdeglobals" <<'KDE'
[General]
font=DejaVu Sans,14,-1,5,50,0,0,0,0,0
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
KDE
    ;;
  portal-dark) portal 1 0; export ZD_EXPECT_DARK=1 ;;
  portal-highcontrast) portal 0 1; export ZD_EXPECT_CONTRAST=1 ;;
  adwaita-dark) export QT_STYLE_OVERRIDE=Adwaita-Dark ZD_EXPECT_DARK=1 ;;
  adwaita-highcontrast) export QT_STYLE_OVERRIDE=Adwaita-HighContrastInverse ZD_EXPECT_DARK=1 ;;
  *) echo "desktop_env: no setting '$setting'" >&2; exit 2 ;;
esac
status=0
"$@" || status=$?
# 77 is CTest's skip; a QtTest program's status is its count of failures.
[ "$status" -ne 77 ] || status=1
exit "$status"
