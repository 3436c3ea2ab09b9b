#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Two builds of the source under test, in folders of different names and
# lengths whose files carry times a day apart, built under different umasks,
# give a byte-identical program and .deb. In a git checkout (the source
# folder the top of its own repository) each build is a clone of the commit
# checked out, and takes its date from that commit; from a release tarball,
# each is a copy of the unpacked tree, without its build folders (those with
# a CMakeCache.txt) and a debian/ folder, and takes its date from the
# tarball's stamp: neither reads git. cpack runs under umask 022 in both, as
# Debian's own build tools set it: it gives the members of the .deb's outer
# archive its own file modes. SOURCE_DATE_EPOCH is left unset. Where they
# differ, prints what differs: diffoscope's report when diffoscope is
# installed, or else the members of each with their checksums.
# With --windows SDK, the builds are Windows builds against that SDK
# (scripts/windows-sdk), compared by their program, zip and installer.
# Usage: reproducible_test.sh SOURCE_DIR [--windows SDK]
set -euo pipefail
src=$(cd "$1" && pwd -P)
sdk=""
[ "${2:-}" != --windows ] || sdk=$3
commit=""
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  commit=$(git -C "$src" rev-parse HEAD)
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
unset SOURCE_DATE_EPOCH
jobs=$(( ($(nproc) + 1) / 2 ))

# take_source FOLDER: the source to build, in FOLDER.
take_source() {
  if [ -n "$commit" ]; then
    git clone -q --no-checkout "$src" "$1"
    git -C "$1" checkout -q --detach "$commit"
  else
    mkdir -p "$1"
    (cd "$src" && find . -mindepth 1 \( -path ./debian -o -path ./.git -o \
      \( -type d -exec test -e {}/CMakeCache.txt \; \) \) -prune -o -print0 |
      tar --null --no-recursion -T - -cf -) | tar -x -C "$1"
  fi
}

# build FOLDER UMASK TOUCH: takes the source, configures only what the
# package needs, builds and packs; TOUCH, when not empty, is the time given
# to every file.
build() (
  umask "$2"
  take_source "$1"
  [ -z "$3" ] || find "$1" -path "$1/.git" -prune -o -exec touch -h -d "$3" {} +
  if [ -n "$sdk" ]; then
    cmake -S "$1" -B "$1/build" -G Ninja -DZD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$1/cmake/windows-toolchain.cmake" -DZD_WINDOWS_SDK="$sdk"
    cmake --build "$1/build" -j"$jobs" --target windows-setup
    mkdir "$1/pkg" && mv "$1"/build/zembra-dazod-*.zip "$1"/build/zembra-dazod-*-setup.exe "$1/pkg/"
    return
  fi
  cmake -S "$1" -B "$1/build" -DZD_TESTS=OFF
  cmake --build "$1/build" -j"$jobs"
  cd "$1/build" && umask 022 && cpack -G DEB -B "$1/pkg"
)
build "$root/a" 022 "" >"$root/a.log" 2>&1 &
first=$!
build "$root/second-folder/zembra-dazod" 002 "@$(( $(date +%s) - 86400 ))" >"$root/b.log" 2>&1 ||
  { tail -n 30 "$root/b.log"; echo "reproducible_test: the second build failed" >&2; exit 1; }
wait "$first" || { tail -n 30 "$root/a.log"; echo "reproducible_test: the first build failed" >&2; exit 1; }

b=second-folder/zembra-dazod
# What is compared: the program and the package (the zip and the installer
# for Windows), each by its name in the two builds.
if [ -n "$sdk" ]; then
  compared=(build/zembra-dazod.exe "pkg/$(cd "$root/a/pkg" && ls ./*.zip)" "pkg/$(cd "$root/a/pkg" && ls ./*.exe)")
else
  compared=(build/zembra-dazod "pkg/$(cd "$root/a/pkg" && ls ./*.deb)")
fi
for f in "${compared[@]}"; do sha256sum "$root/a/$f" "$root/$b/$f"; done | sed "s|$root/||"

# members FILE: one line per member with its checksum: the ELF sections of a
# program, or the archive members of a .deb and the files inside them.
members() {
  local out
  out=$(mktemp -d -p "$root")
  case "$1" in
    *.deb)
      (cd "$out" && ar x "$1" && sha256sum ./*)
      dpkg-deb -e "$1" "$out/control" && dpkg-deb -x "$1" "$out/data"
      (cd "$out" && find control data -type l -printf '%p -> %l\n' &&
        find control data -type f -exec sha256sum {} + | sort -k2) ;;
    *.zip)
      unzip -Z -l "$1"
      (cd "$out" && unzip -q "$1" && find . -type f -exec sha256sum {} + | sort -k2) ;;
    *.exe)
      x86_64-w64-mingw32-objdump -p "$1" | sed -n '1,/^The Data Directory/p' ;;
    *)
      readelf -SW "$1" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) .*/\1/p' | while read -r s; do
        [ -n "$s" ] || continue
        objcopy -O binary --only-section="$s" "$1" "$out/section" 2>/dev/null || continue
        echo "$(sha256sum <"$out/section" | cut -c1-64) $s"
      done ;;
  esac
}

compare() {
  cmp -s "$1" "$2" && return 0
  echo "reproducible_test: $3 differs" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope --no-progress --text - "$1" "$2" | head -n 200 >&2 || true
  else
    diff -u <(members "$1") <(members "$2") >&2 || true
  fi
  return 1
}
status=0
for f in "${compared[@]}"; do
  compare "$root/a/$f" "$root/$b/$f" "${f#*/}" || status=1
done
[ $status -ne 0 ] ||
  echo "reproducible_test: passed (the same ${compared[*]#*/} from two builds of ${commit:-the tree})"
exit $status
