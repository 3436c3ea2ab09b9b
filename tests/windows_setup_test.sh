#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a fresh prefix, once for all users and
# once for the player alone: /S installs silently, the game's files, its
# Start menu entry and its entry among the installed programs (name,
# version, publisher) are there, the game starts from the Start menu entry
# and ends in order, and /S uninstalls silently, leaving no file, folder or
# key of its own behind. Run inside with-xvfb.sh, with a window manager of
# its own (Wine's windows are managed as on a desktop).
# Usage: windows_setup_test.sh SETUP_EXE VERSION
set -euo pipefail
setup=$(realpath "$1")
version=$2
source "$(dirname "$0")/e2e_lib.sh"
root=$(mktemp -d)
export WINEPREFIX=$root/prefix WINEDEBUG=-all
# No Mono or Gecko to ask for; and no menu entries of the Linux desktop made
# from the Start menu's (winemenubuilder), which would outlive the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
at_exit 'wineserver -k 2>/dev/null || true'
"$(dirname "$0")/../cmake/wine-run" --new-prefix
start_wm

drive=$WINEPREFIX/drive_c
# What is in the prefix's drive, but for Wine's own changing files: the
# temporary folders and the files it keeps of each program it has run.
listing() {
  (cd "$drive" && find . -mindepth 1 \
     \( -ipath './users/*/Temp' -o -ipath './windows/temp' -o -ipath './windows/Prefetch' \) -prune \
     -o -print | sort)
}

# registry KEY VALUE: the value's data, or nothing when the key or value is not there.
registry() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\zembra-dazod'
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
# mode|option|hive|folder|Start menu folder, the folders in the drive
cases=(
  "all-users|/AllUsers|HKLM|Program Files/Zembra Dazod|ProgramData/Microsoft/Windows/Start Menu/Programs"
  "one-player|/CurrentUser|HKCU|users/$user/AppData/Local/Programs/Zembra Dazod|users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
)
for c in "${cases[@]}"; do
  IFS='|' read -r mode option hive folder menu <<<"$c"
  listing >"$root/before"

  wine "$setup" /S "$option" || fail "$mode: the installer failed"
  wineserver -w
  for file in zembra-dazod.exe uninstall.exe zembra-dazod-sound.dll Qt6Core.dll SDL2.dll \
              platforms/qwindows.dll lists/4.dat lists/10.dat sounds/bell.wav \
              licenses/README.txt; do
    [ -f "$drive/$folder/$file" ] || fail "$mode: $folder/$file was not installed"
  done
  [ -f "$drive/$menu/Zembra Dazod.lnk" ] || fail "$mode: no Start menu entry in $menu"
  [ "$(registry "$hive\\$key" DisplayName)" = "Zembra Dazod" ] ||
    fail "$mode: no installed program named Zembra Dazod under $hive"
  [ "$(registry "$hive\\$key" DisplayVersion)" = "$version" ] ||
    fail "$mode: the installed program's version is not $version"
  [ "$(registry "$hive\\$key" Publisher)" = "The Zembra Dazod developers" ] ||
    fail "$mode: the installed program names no publisher"

  # The game, started as the player starts it, from its Start menu entry.
  windows_menu=${menu//\//\\}
  (cd / && exec wine start /wait "C:\\$windows_menu\\Zembra Dazod.lnk") 2>>"$root/stderr" &
  pid=$!
  wait_for "set options" 60 >/dev/null
  wine taskkill /IM zembra-dazod.exe >/dev/null 2>&1 || fail "$mode: taskkill found no game"
  expect_exit 0 30 "$mode: the game, asked to close"
  wineserver -w

  windows_folder=${folder//\//\\}
  wine "C:\\$windows_folder\\uninstall.exe" /S "$option" || fail "$mode: the uninstaller failed"
  # The uninstaller runs from a copy of itself in the temporary folder and
  # returns at once: the prefix's server ends when that copy has.
  wineserver -w
  listing >"$root/after"
  if ! diff -u "$root/before" "$root/after" >"$root/left"; then
    cat "$root/left" >&2
    fail "$mode: the uninstaller left files behind"
  fi
  ! wine reg query "$hive\\$key" >/dev/null 2>&1 || fail "$mode: the uninstaller left its key under $hive"
  echo "windows_setup_test: $mode: installed, started from the Start menu, uninstalled"
done
