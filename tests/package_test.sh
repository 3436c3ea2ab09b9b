#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Debian package: cpack builds it from the build tree, its metadata is
# valid and names the run-time packages, and the program unpacked from it,
# started from another working directory, shows the options window and deals
# a word of the shipped lists (read through the accessibility stack), so the
# lists and sounds were found beside it.
# Usage: dbus-run-session -- package_test.sh BUILD_DIR   (under xvfb-run)
. "$(dirname "$0")/e2e_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
(cd "$1" && cpack -G DEB -B "$root/pkg" >"$root/cpack.log" 2>&1) || { cat "$root/cpack.log"; fail "cpack failed"; }
deb=$(ls "$root"/pkg/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libsdl2-2.0 libasound2; do
  [[ "$depends" == *"$p"* ]] || fail "Depends lacks $p: $depends"
done

dpkg-deb -x "$deb" "$root/unpacked"
u="$root/unpacked/usr"
desktop-file-validate "$u/share/applications/org.example.zembradazod.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$u/share/metainfo/org.example.zembradazod.metainfo.xml" >/dev/null ||
  fail "metainfo"
for f in share/icons/hicolor/scalable/apps/org.example.zembradazod.svg \
         share/icons/hicolor/48x48/apps/org.example.zembradazod.png \
         lib/zembra-dazod/sounds/bell.wav lib/zembra-dazod/lists/10.dat; do
  [ -f "$u/$f" ] || fail "the package lacks $f"
done

start_wm
program="$u/bin/zembra-dazod"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
word=$(/usr/bin/python3 "$here/a11y_probe.py") || fail "the accessibility probe failed"
letters() { printf '%s' "$1" | fold -w1 | sort | tr -d '\n'; }
want=$(letters "$word")
while read -r w; do
  if [ "$(letters "$w")" = "$want" ]; then echo "package_test: passed (dealt '$word')"; exit 0; fi
done < "$u/lib/zembra-dazod/lists/4.dat"
fail "'$word' is no scrambled word of the shipped 4-letter list"
