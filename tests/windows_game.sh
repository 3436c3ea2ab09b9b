#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Makes the game's folder as a player gets it from a Windows build of this
# source: the program and its sound module, with the DLLs they need beside
# them (Qt and SDL2 from the build's Windows SDK, MinGW-w64's runtime from
# its compiler), Qt's Windows platform and style plugins, the lists and the
# sounds. Nothing else goes in, so that a DLL the folder lacks is missed
# under Wine as on Windows.
# Usage: windows_game.sh WINDOWS_BUILD FOLDER
set -euo pipefail
build=$1 folder=$2
# The SDK is in the build's cache; the compiler, which the toolchain file
# names, in what CMake found of it.
sdk=$(sed -n 's/^ZD_WINDOWS_SDK:[A-Z]*=//p' "$build/CMakeCache.txt")
cxx=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake)
[ -n "$sdk" ] && [ -n "$cxx" ] || { echo "${0##*/}: $build is no Windows build" >&2; exit 1; }
rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles"
cp "$build/zembra-dazod.exe" "$build/zembra-dazod-sound.dll" "$folder/"
cp -r "$build/lists" "$build/sounds" "$folder/"
for dll in Qt6Core Qt6Gui Qt6Widgets SDL2; do
  cp "$sdk/bin/$dll.dll" "$folder/"
done
for dll in libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
  cp "$("$cxx" -print-file-name=$dll.dll)" "$folder/"
done
cp "$sdk/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$sdk/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
