#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Debian package: cpack builds it from the build tree; lintian finds
# nothing to report in it, not even at its pedantic and info levels; its
# metadata is valid and names the run-time packages; it lays the game out as
# Debian's policy lays out games; and the game started from it, through the
# link in games/ and from another working directory, shows the options
# window and deals a word of the shipped lists (read through the
# accessibility stack), so the lists and sounds were found beside it. Also
# that the files git tracks are REUSE-compliant: reuse lint runs on a copy
# of them, never on build folders or a debian/ folder in the tree; from a
# release tarball (no git checkout) it stands aside and says so. Whether two
# builds give the same package is reproducible_test.sh's, a test of its own.
# Usage: dbus-run-session -- package_test.sh SOURCE_DIR BUILD_DIR   (under with-xvfb.sh)
. "$(dirname "$0")/e2e_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$1" && pwd -P)
shift
root=$(mktemp -d)
reuse_said="reuse lint clean"
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  mkdir "$root/tracked"
  # (a file deleted but not yet committed is no longer there to copy)
  git -C "$src" ls-files -z | (cd "$src" && tar --null --ignore-failed-read -T - -cf - 2>/dev/null) |
    tar -x -C "$root/tracked"
  (cd "$root/tracked" && reuse lint) >"$root/reuse.log" 2>&1 || { cat "$root/reuse.log"; fail "reuse lint failed"; }
  rm -rf "$root/tracked"
else
  reuse_said="reuse lint not run: $src is no git checkout, so what is tracked is not known"
  echo "package_test: $reuse_said"
fi
(cd "$1" && cpack -G DEB -B "$root/pkg" >"$root/cpack.log" 2>&1) || { cat "$root/cpack.log"; fail "cpack failed"; }
deb=$(ls "$root"/pkg/*.deb)
# lintian warns on stderr when it runs as root; what it finds is on stdout.
# (in the test's own folder: lintian leaves a temporary file behind now and then)
tags=$(TMPDIR=$root lintian -I -E --pedantic "$deb" 2>"$root/lintian.log") || { cat "$root/lintian.log"; fail "lintian failed"; }
[ -z "$tags" ] || fail "lintian reports:
$tags"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libsdl2-2.0 libasound2; do
  [[ "$depends" == *"$p"* ]] || fail "Depends lacks $p: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-wayland, qt6-gtk-platformtheme" ] ||
  fail "Recommends is not qt6-wayland, qt6-gtk-platformtheme: $recommends"

dpkg-deb -x "$deb" "$root/unpacked"
u="$root/unpacked/usr"
desktop-file-validate "$u/share/applications/org.example.zembradazod.desktop" || fail "desktop entry"
metainfo=$(appstreamcli validate --pedantic --no-net "$u/share/metainfo/org.example.zembradazod.metainfo.xml") ||
  fail "metainfo: $metainfo"
! grep -E '^[EW]:' <<<"$metainfo" || fail "metainfo warnings"
for f in share/icons/hicolor/scalable/apps/org.example.zembradazod.svg \
         share/icons/hicolor/48x48/apps/org.example.zembradazod.png \
         share/man/man6/zembra-dazod.6.gz share/doc/zembra-dazod/changelog.gz \
         share/games/zembra-dazod/sounds/bell.wav share/games/zembra-dazod/lists/10.dat \
         lib/games/zembra-dazod/zembra-dazod lib/games/zembra-dazod/zembra-dazod-sound.so; do
  [ -f "$u/$f" ] || fail "the package lacks $f"
done
# The sound module the program loads offers it its entry point and nothing
# else: the rest of its code, the standard library's templates included,
# stays its own.
exports=$(nm -D --defined-only "$u/lib/games/zembra-dazod/zembra-dazod-sound.so" |
  awk '$2 ~ /^[TDBVWu]$/ { print $3 }' | grep -Ev '^(_edata|_end|__bss_start)$' || true)
[ "$exports" = zdMakeSound ] || fail "the sound module exports more than zdMakeSound:
$exports"
[ "$(readlink -f "$u/games/zembra-dazod")" = "$(readlink -f "$u/lib/games/zembra-dazod/zembra-dazod")" ] ||
  fail "games/zembra-dazod is no link to the program"

start_wm
program="$u/games/zembra-dazod"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
word=$(/usr/bin/python3 "$here/a11y_probe.py") || fail "the accessibility probe failed"
want=$(letters "$word")
dealt=""
while read -r w; do
  if [ "$(letters "$w")" = "$want" ]; then dealt=$w; break; fi
done < "$u/share/games/zembra-dazod/lists/4.dat"
[ -n "$dealt" ] || fail "'$word' is no scrambled word of the shipped 4-letter list"

echo "package_test: passed (dealt '$word'; lintian clean; $reuse_said)"
