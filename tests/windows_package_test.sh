#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The Windows zip and installer: builds both from the build tree, then looks
# into the zip. One folder, zembra-dazod-VERSION, holds the program with the
# DLLs it loads beside it (SDL3.dll too where the SDK's SDL2 is sdl2-compat,
# which loads it by name), Qt's windows platform plugin and the SDK's Windows
# style, the lists and sounds, and each part's licence, with a README naming
# every source package the SDK was built from; no folder entries, no file
# outside that folder. The program is a Windows GUI program (no console
# window) with the game's icon and version in its resources. Every PE file
# there is stripped, and its header holds the source's date, not the time it
# was linked or stripped. The licences' text files have CRLF line ends, and
# the program's copyright line is the installer's. The installer's finish
# page shows the side picture the build draws from the game's icon, not
# NSIS's stock one.
# Whether the unpacked folder plays is the end-to-end tests'; the
# installer's own test is windows_setup_test.sh.
# Usage: windows_package_test.sh BUILD_DIR VERSION SOURCE_DATE_EPOCH OBJDUMP SDK
set -euo pipefail
build=$1 version=$2 epoch=$3 objdump=$4 sdk=$5
top=zembra-dazod-$version
zip=$build/$top-windows-x86_64.zip
fail() {
  echo "windows_package_test: $*" >&2
  exit 1
}
cmake --build "$build" --target windows-setup >"$build/windows-package.log" 2>&1 ||
  { tail -n 30 "$build/windows-package.log"; fail "the zip and installer were not built"; }
[ -f "$build/$top-setup.exe" ] || fail "no installer $top-setup.exe"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# What the SDK holds decides two of the files: the Windows style plugin,
# qwindowsvistastyle before Qt 6.7 and qmodernwindowsstyle from then on, and
# SDL3.dll with sdl2-compat's SDL2.dll.
sdk_files=()
for style in qmodernwindowsstyle qwindowsvistastyle; do
  if [ -f "$sdk/plugins/styles/$style.dll" ]; then
    sdk_files+=("styles/$style.dll")
    break
  fi
done
[ ${#sdk_files[@]} -eq 1 ] || fail "$sdk holds no Windows style"
[ ! -f "$sdk/bin/SDL3.dll" ] || sdk_files+=(SDL3.dll licenses/sdl3/LICENSE.txt)

unzip -Z1 "$zip" >"$root/members"
grep -v "^$top/" "$root/members" | sed 's/^/  /' >"$root/outside" || true
[ ! -s "$root/outside" ] || { cat "$root/outside"; fail "members outside $top/"; }
! grep '/$' "$root/members" || fail "folder entries in the zip"
for file in zembra-dazod.exe zembra-dazod-sound.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
            SDL2.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
            platforms/qwindows.dll "${sdk_files[@]}" \
            lists/4.dat lists/5.dat lists/6.dat lists/7.dat lists/8.dat lists/9.dat lists/10.dat \
            sounds/bell.wav sounds/timeup.wav sounds/win.wav sounds/wrong.wav \
            licenses/README.txt licenses/zembra-dazod/LICENSE.txt \
            licenses/word-lists/LicenseRef-SCOWL.txt licenses/qt/LGPL-3.0-only.txt \
            licenses/sdl2/LICENSE.txt licenses/gcc-runtime/copyright.txt \
            licenses/mingw-w64-runtime/copyright.txt; do
  grep -qxF "$top/$file" "$root/members" || fail "$file is not in the zip"
done
# What no player's folder needs: the test library, import libraries, headers.
! grep -E 'Qt6Test|\.a$|\.h$|\.cmake$' "$root/members" || fail "build files in the zip"

unzip -q "$zip" -d "$root"
# The licences' README names the exact sources of Qt and SDL2: each source
# package the SDK records, by its version.
grep -q "apt-get source qt6-base=[0-9]" "$root/$top/licenses/README.txt" ||
  fail "licenses/README.txt does not say where Qt's source is"
sources=$(sed -n 's/^source packages: //p' "$sdk/sdk-info")
[ -n "$sources" ] || fail "$sdk/sdk-info names no source packages"
for source in $sources; do
  grep -qF "apt-get source $source)" "$root/$top/licenses/README.txt" ||
    fail "licenses/README.txt does not say where ${source%%=*}'s source is ($source)"
done

# Each text file there ends its lines as Windows does, with CR LF: with
# bare line feeds older Windows editors show each file as one line.
find "$root/$top/licenses" -name '*.txt' | sort >"$root/texts"
[ -s "$root/texts" ] || fail "no .txt file in licenses"
while read -r text; do
  [ "$(grep -c $'\r$' "$text")" -eq "$(wc -l <"$text")" ] ||
    fail "${text#"$root/$top/"} has lines that do not end in CR LF"
done <"$root/texts"

# (Each command's output is kept before it is searched: grep -q ends at the
# first match, and the command writing into the pipe would fail.)
"$objdump" -p "$root/$top/zembra-dazod.exe" >"$root/exe.dump"
grep -q "^Subsystem.*(Windows GUI)" "$root/exe.dump" || fail "zembra-dazod.exe is no GUI program"
# The resources: the version in the version information, and an icon.
strings -el "$root/$top/zembra-dazod.exe" >"$root/exe.strings"
grep -qx "$version" "$root/exe.strings" ||
  fail "zembra-dazod.exe's version information does not say $version"
# The program's copyright line and the installer's are one wording.
strings -el "$build/$top-setup.exe" >"$root/setup.strings"
copyright=$(grep -A1 -x LegalCopyright "$root/exe.strings" | sed -n 2p)
setup_copyright=$(grep -A1 -x LegalCopyright "$root/setup.strings" | sed -n 2p)
[ -n "$copyright" ] || fail "zembra-dazod.exe's version information holds no copyright"
[ "$copyright" = "$setup_copyright" ] ||
  fail "the installer's copyright is '$setup_copyright', the program's '$copyright'"
wrestool -l --type=14 "$root/$top/zembra-dazod.exe" >"$root/exe.icons"
grep -q "type=14" "$root/exe.icons" || fail "zembra-dazod.exe has no icon"
# Every PE file's header holds the source's date, the one time stamp that
# is the same in every build.
stamp=$(LC_ALL=C TZ=UTC0 date -d "@$epoch" '+%a %b %e %H:%M:%S %Y')
find "$root/$top" -iname '*.exe' -o -iname '*.dll' | sort >"$root/pe-files"
while read -r pe; do
  name=${pe#"$root/$top/"}
  TZ=UTC0 "$objdump" -p "$pe" >"$root/dump"
  grep -qxF "$(printf 'Time/Date\t\t%s' "$stamp")" "$root/dump" ||
    fail "$name's header holds another time than the source's, $stamp"
  "$objdump" -h "$pe" >"$root/dump"
  ! grep -q ' \.debug_' "$root/dump" || fail "$name is not stripped"
done <"$root/pe-files"

# The picture the finish page shows, as the installer holds it (7-Zip reads
# an NSIS installer's files): the build's, at the size of NSIS's pages.
setup=$build/$top-setup.exe
7zz e -so "$setup" '$PLUGINSDIR/modern-wizard.bmp' >"$root/side.bmp" 2>"$root/7zz.log" ||
  { cat "$root/7zz.log" >&2; fail "$top-setup.exe holds no side picture"; }
cmp -s "$root/side.bmp" "$build/windows-package/side-picture.bmp" ||
  fail "$top-setup.exe's side picture is not the one drawn from the game's icon"
# (a BMP: "BM", then at byte 18 its width and height, at 28 its bits per pixel)
read -r width height < <(od -An -tu4 -j18 -N8 "$root/side.bmp")
[ "$(head -c2 "$root/side.bmp")" = BM ] && [ "$width $height" = "164 314" ] ||
  fail "the side picture is no BMP of 164x314 pixels (${width:-?}x${height:-?})"
echo "windows_package_test: passed ($(wc -l <"$root/members") files, zip $(($(stat -c %s "$zip") / 1024 / 1024)) MB, installer $(($(stat -c %s "$build/$top-setup.exe") / 1024 / 1024)) MB)"
