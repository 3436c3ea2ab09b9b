# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # what, cache_variable and prebuilt are the caller's
# How scripts/windows-sdk makes its SDK: sourced, not run. It builds Qt's base module and SDL2 for another platform from
# the Debian source packages of the versions the host has, into a cache
# folder named by those versions and a hash of what it is built with, once.
#
# The caller sets what and prebuilt, then calls sdk_open NAME-PREFIX HASH
# (which sets sdk and work, and ends the script where the SDK is there
# already or unpacked from $prebuilt), sdk_fetch SOURCE..., sdk_step for each
# build step, and sdk_close LINES... last. The cache is
# ${!cache_variable:-~/.cache/zembra-dazod}, cache_variable naming the
# environment variable that overrides it.

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
low=(nice -n 19)

# sdk_source PACKAGE: the source package of an installed binary package, as
# SOURCE=VERSION; sdk_upstream PACKAGE: its upstream version.
sdk_source() { dpkg-query -W -f '${source:Package}=${source:Version}' "$1"; }
sdk_upstream() { dpkg-query -W -f '${source:Upstream-Version}' "$1" | sed 's/[+~].*//'; }

# sdk_path NAME-PREFIX HASH: sets sdk, the SDK's cache folder.
sdk_path() {
  local cache=${!cache_variable:-}
  cache=${cache:-${XDG_CACHE_HOME:-$HOME/.cache}/zembra-dazod}
  sdk=$cache/$1-$2
}

# sdk_unpack_prebuilt: unpacks the packed SDK of this name from $prebuilt,
# where there is one whose checksum holds; fails, having left nothing,
# otherwise.
sdk_unpack_prebuilt() {
  local name=${sdk##*/} sums line
  local archive=$prebuilt/$name.tar.xz
  [ -n "$prebuilt" ] && [ -f "$archive" ] || return 1
  sums=$prebuilt/SHA256SUMS
  line=$(grep -E "^[0-9a-f]{64}  $name\.tar\.xz\$" "$sums" 2>/dev/null) || {
    echo "$0: $sums does not list $name.tar.xz; building the SDK instead" >&2
    return 1
  }
  if ! (cd "$prebuilt" && sha256sum --quiet -c) <<<"$line"; then
    echo "$0: $archive does not match its checksum; building the SDK instead" >&2
    return 1
  fi
  mkdir -p "$work"
  if tar -C "$work" --no-same-owner -xJf "$archive" && [ -f "$work/$name/sdk-info" ]; then
    mv "$work/$name" "$sdk"
    rm -rf "$work"
    return 0
  fi
  echo "$0: $archive holds no whole SDK named $name; building the SDK instead" >&2
  rm -rf "$work"
  return 1
}

# sdk_open NAME-PREFIX HASH: takes the SDK's lock (held until the script
# ends) and, where the SDK is there or can be unpacked, prints its folder and
# ends the script; else leaves a fresh work folder, $work.
sdk_open() {
  sdk_path "$1" "$2"
  mkdir -p "${sdk%/*}"
  # One build of an SDK at a time; a second run waits and then reuses it.
  exec {sdk_lock}>"$sdk.lock"
  flock "$sdk_lock"
  work=$sdk.work
  # sdk-info is written last: a folder without it is a build that was stopped.
  if [ -f "$sdk/sdk-info" ]; then
    echo "Reusing the $what SDK in $sdk"
    echo "$sdk"
    exit 0
  fi
  rm -rf "$sdk" "$work"
  if sdk_unpack_prebuilt; then
    echo "Unpacked the prebuilt $what SDK $prebuilt/${sdk##*/}.tar.xz"
    echo "$sdk"
    exit 0
  fi
  mkdir -p "$work/sources"
  times=$work/build-times
  started=$SECONDS
}

# sdk_fetch SOURCE=VERSION...: downloads those source packages into
# $work/sources, through an apt configuration of its own that lists the
# machine's Debian suites as deb-src lines: the machine's own apt sources
# and lists stay as they are.
sdk_fetch() {
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  # shellcheck disable=SC2016 # apt's own $(FIELD) placeholders
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
      'Identifier: Packages' 'Origin: Debian' | sort -u | sed 's/^/deb-src /' >"$work/apt/sources.list"
  if [ ! -s "$work/apt/sources.list" ]; then
    echo "$0: the machine's apt sources name no Debian suite to take the source packages from" >&2
    exit 1
  fi
  # apt downloads as this user, whose folders these are, not as its _apt.
  local apt=(apt-get -o Dir::Etc::SourceList="$work/apt/sources.list"
             -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$work/apt/lists"
             -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User="$(id -un)")
  "${apt[@]}" update
  (cd "$work/sources" && "${apt[@]}" source --download-only "$@")
}

# sdk_unpack SOURCE=VERSION FOLDER: the source as Debian builds it, its
# patches applied, in $work/FOLDER.
sdk_unpack() {
  dpkg-source -x "$work"/sources/"${1%%=*}"_*.dsc "$work/$2" >/dev/null
}

# sdk_step NAME COMMAND...: runs COMMAND at low priority and notes its time.
sdk_step() {
  local name=$1 start=$SECONDS
  shift
  "${low[@]}" "$@"
  echo "$name $((SECONDS - start)) s" | tee -a "$times"
}

# sdk_licenses FOLDER...: copies each source's Debian copyright file into
# $sdk/licenses/FOLDER, for what a package of the game must say of them.
sdk_licenses() {
  local package
  for package in "$@"; do
    mkdir -p "$sdk/licenses/$package"
    cp "$work/$package/debian/copyright" "$sdk/licenses/$package/"
  done
}

# sdk_close LINE...: notes the SDK's size and time, writes the LINEs into
# sdk-info, which marks the SDK whole, removes the work folder and prints
# the SDK's folder.
sdk_close() {
  echo "SDK size: $(du -sm "$sdk" | cut -f 1) MB" | tee -a "$times"
  echo "All: $((SECONDS - started)) s on $jobs cores" | tee -a "$times"
  cp "$times" "$sdk/build-times"
  printf '%s\n' "$@" >"$sdk/sdk-info.new"
  mv "$sdk/sdk-info.new" "$sdk/sdk-info"
  rm -rf "$work"
  echo "$sdk"
}
