# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Minimal Debian roots for the checks that build and run the game as on a
# fresh system (scripts/clean-root-check, scripts/distro-build-check,
# scripts/windows-root-check): sourced, not run, first thing, by a check that
# is then root (through sudo otherwise). The one place where roots are made,
# run, waited for and ended: roots_open, then base (or bases), in_root for
# each root and roots_wait, then roots_verdict. Each base root is kept as a
# tarball in $ZD_ROOT_CACHE (default /var/cache/zembra-dazod-roots), with the
# packages the roots downloaded, so later runs start in seconds. Each root's
# user has a user id of its own (scripts/uids.sh).
set -euo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"
repo=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/uids.sh
. "$repo/scripts/uids.sh"
check=${0##*/}
cache=${ZD_ROOT_CACHE:-/var/cache/zembra-dazod-roots}
work="" passed=false roots=() jobs=() names=() at_end=()

# roots_open NAME DEFAULTS [RELEASE...]: installs what the check needs
# (scripts/install-deps --CHECK), sets releases (the words of DEFAULTS where
# none is given), finds this machine's archive, makes the work folder
# /var/tmp/zembra-dazod-NAME.* with its logs/, and ends every job and root
# when the check ends. The logs stay unless the check passed.
roots_open() {
  local name=$1 defaults=$2
  shift 2
  releases=("$@")
  [ ${#releases[@]} -gt 0 ] || read -ra releases <<<"$defaults"
  "$repo/scripts/install-deps" "--$check" >/dev/null
  # The archive this machine uses, from its own apt configuration.
  host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mirror=$(archive_of "$host_release")
  if [ -z "$mirror" ]; then
    apt-get -o DPkg::Lock::Timeout=900 update >/dev/null
    mirror=$(archive_of "$host_release")
  fi
  security=$(archive_of "$host_release-security")
  [ -n "$mirror" ] || { echo "$check: no apt source for $host_release here" >&2; exit 1; }
  mkdir -p "$cache/archives"
  work=$(mktemp -d "/var/tmp/zembra-dazod-$name.XXXXXX")
  mkdir "$work/logs"
  trap roots_end EXIT
  trap 'exit 130' INT TERM
  start=$SECONDS
}

archive_of() {
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' |
    awk -v r="$1" '$1 == r { print $2; exit }'
}

# at_end COMMAND: COMMAND runs as the check ends, before its roots are.
at_end() {
  at_end+=("$1")
}

roots_end() {
  trap - EXIT INT TERM
  [ ${#jobs[@]} -eq 0 ] || kill "${jobs[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  local step root
  for step in "${at_end[@]}"; do eval "$step" || true; done
  for root in "${roots[@]}"; do [ -d "$root" ] && unmount "$root"; done
  if grep -q " $work/" /proc/self/mountinfo; then
    echo "$check: something is still mounted below $work; left in place" >&2
  elif ! $passed; then
    echo "$check: logs left in $work/logs"
    find "$work" -mindepth 1 -maxdepth 1 ! -name logs -exec rm -rf --one-file-system {} + 2>/dev/null || true
  else
    rm -rf --one-file-system "$work"
  fi
}

# roots_verdict FAILED WHAT: the check's last lines, WHAT with the time the
# check took and whether it passed; exits with 1 unless FAILED is 0.
roots_verdict() {
  echo "$check: $2 in $((SECONDS - start)) s"
  [ "$1" -eq 0 ] || { echo "$check: FAILED"; exit 1; }
  passed=true
  echo "$check: passed"
}

# end_in ROOT: ends everything still running inside the root.
end_in() {
  local sig p
  for sig in TERM KILL; do
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ] && kill -s "$sig" "${p#/proc/}" 2>/dev/null
    done
    sleep 0.5
  done
}

# unmount ROOT: ends what runs inside it, then unmounts it; the tree is
# removed only once nothing is mounted below it.
unmount() {
  local root=$1 m
  end_in "$root"
  for m in sys proc dev; do
    mountpoint -q "$root/$m" && { umount -R "$root/$m" 2>/dev/null || umount -R -l "$root/$m"; }
  done
  if grep -q " $root/" /proc/self/mountinfo; then
    echo "$check: still mounted below $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}

# base RELEASE: the base root of a release, made once and kept as a tarball.
base() {
  local r=$1 lock
  local tar=$cache/$r-minbase.tar
  exec {lock}>"$cache/$r.lock"
  flock "$lock"
  # A debootstrap older than the release has no script of its name; the
  # testing and unstable releases are all made as its "sid" is.
  local script=()
  [ -e "/usr/share/debootstrap/scripts/$r" ] || script=(/usr/share/debootstrap/scripts/sid)
  if [ ! -s "$tar" ]; then
    debootstrap --variant=minbase --include=git,ca-certificates "$r" "$work/base-$r" "$mirror" \
      "${script[@]}" >"$work/logs/$r-debootstrap.log" 2>&1 || { unmount "$work/base-$r"; return 1; }
    tar -C "$work/base-$r" -cf "$tar.part" . && mv "$tar.part" "$tar"
    rm -rf --one-file-system "$work/base-$r"
  fi
  exec {lock}>&-
}

# bases: the base roots of every release, made side by side.
bases() {
  local r failed=0 j
  for r in "${releases[@]}"; do
    step "$r-base" base "$r" &
    jobs+=($!)
  done
  for j in "${jobs[@]}"; do wait "$j" || failed=1; done
  jobs=()
  return $failed
}

# prepare_root ROOT RELEASE: a fresh root from the base, with the release's
# apt sources, this machine's name service, /dev, /proc and /sys, and the
# packages downloaded before.
prepare_root() {
  local root=$1 r=$2
  mkdir "$root" && tar -C "$root" -xf "$cache/$r-minbase.tar" || return 1
  # (a base made under a strict umask would keep users out of the root)
  chmod 755 "$root"
  {
    echo "deb $mirror $r main"
    # Unstable has no updates or security suites; every other release has.
    if [ "$r" != sid ] && [ "$r" != unstable ]; then
      echo "deb $mirror $r-updates main"
      [ -z "$security" ] || echo "deb $security $r-security main"
    fi
  } >"$root/etc/apt/sources.list"
  # The archive may be a dated copy: the Release files of testing and
  # unstable, which Debian renews every few days, are then past their
  # Valid-Until, and apt would call them expired.
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90dated-archive"
  rm -f "$root/etc/resolv.conf" && cat /etc/resolv.conf >"$root/etc/resolv.conf"
  # A root lives for one run: dpkg need not sync every file it unpacks.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" &&
    mount -t proc proc "$root/proc" &&
    mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" || return 1
  mkdir -p "$cache/archives/$r"
  # (the base holds debootstrap's own packages already: -f links over them)
  cp -lf "$cache/archives/$r/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null ||
    cp -f "$cache/archives/$r/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
}

# keep ROOT RELEASE: adds what the root downloaded to the shared packages.
keep() {
  cp -ln "$1/var/cache/apt/archives/"*.deb "$cache/archives/$2/" 2>/dev/null ||
    cp -n "$1/var/cache/apt/archives/"*.deb "$cache/archives/$2/" 2>/dev/null || true
}

# in_root NAME RELEASE FUNCTION [ARG...]: FUNCTION ROOT RELEASE [ARG...] in
# the background, ROOT being $work/NAME (which FUNCTION makes), its output in
# logs/NAME.summary, and $uid the user id for the root's user, held by the
# check until it ends; when it ends, what the root downloaded is kept and
# the root is ended.
in_root() {
  local name=$1 r=$2 fn=$3 root=$work/$1
  shift 3
  take_uid uid || return 1
  roots+=("$root") names+=("$name")
  (
    trap "unmount '$root'" EXIT
    rc=0
    "$fn" "$root" "$r" "$@" || rc=$?
    keep "$root" "$r"
    exit $rc
  ) >"$work/logs/$name.summary" 2>&1 &
  jobs+=($!)
}

# roots_wait: waits for every root in_root started, then prints what each
# wrote, in the order they started; fails when one failed.
roots_wait() {
  local i failed=0
  for i in "${!jobs[@]}"; do wait "${jobs[i]}" || failed=1; done
  for i in "${!names[@]}"; do cat "$work/logs/${names[i]}.summary"; done
  jobs=() names=()
  return $failed
}

# release_tarball: the release tarball of HEAD (scripts/dist) in the work
# folder, as tarball, and the folder it unpacks to, as tree.
release_tarball() {
  # (the checkout may belong to another user than root)
  tarball=$(GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$repo" \
    "$repo/scripts/dist" HEAD "$work")
  tree=$(basename "$tarball" .tar.gz)
}

# unpacked ROOT RELEASE: a new user $user in ROOT, with the root's id ($uid),
# and the release tarball unpacked in its home, as ~/$tree.
unpacked() {
  local root=$1 r=$2
  step "$r-user" as "$root" root "useradd --create-home --uid $uid $user" || return 1
  cp "$tarball" "$root/home/$user/" && chroot "$root" chown "$user:" "/home/$user/$tree.tar.gz"
  step "$r-unpack" as "$root" "$user" "tar -xzf ~/$tree.tar.gz -C ~"
}

# as ROOT USER COMMAND: runs COMMAND in ROOT with a login's environment, and
# CI as this machine has it, so that in CI no test of a root may skip (and
# ZD_TEST_TURN, when the caller sets it, for scripts/test).
as() {
  local root=$1 who=$2 home=/root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  if [ "$who" != root ]; then home=/home/$who path=/usr/local/bin:/usr/bin:/bin:/usr/games; fi
  chroot --userspec="$who:$who" "$root" /usr/bin/env -i HOME="$home" USER="$who" LOGNAME="$who" \
    PATH="$path" LANG=C.UTF-8 TERM=dumb ${ZD_DISPLAY:+DISPLAY=$ZD_DISPLAY} ${CI:+CI=$CI} \
    ${ZD_TEST_TURN:+ZD_TEST_TURN=$ZD_TEST_TURN} \
    /bin/bash -c "$3" </dev/null
}

# step NAME COMMAND...: runs one step with its own log and time; on failure
# prints the log's tail and fails the root.
step() {
  local name=$1 log=$work/logs/$1.log start=$SECONDS
  shift
  if "$@" >"$log" 2>&1; then
    echo "$name: passed in $((SECONDS - start)) s"
  else
    echo "$name: FAILED after $((SECONDS - start)) s; the end of $log:"
    tail -n 40 "$log" | sed 's/^/    /'
    return 1
  fi
}
