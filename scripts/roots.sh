# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Minimal Debian roots for the checks that build and run the game as on a
# fresh system (scripts/clean-root-check, scripts/distro-build-check):
# sourced, not run, as root. The caller sets cache (where base roots and
# downloaded packages are kept) and work (a folder of its own, with logs/),
# and keeps the list of roots to unmount at its end.

# The archive this machine uses, from its own apt configuration.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
archive_of() {
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' |
    awk -v r="$1" '$1 == r { print $2; exit }'
}
mirror=$(archive_of "$host_release")
if [ -z "$mirror" ]; then
  apt-get -o DPkg::Lock::Timeout=900 update >/dev/null
  mirror=$(archive_of "$host_release")
fi
security=$(archive_of "$host_release-security")
[ -n "$mirror" ] || { echo "${0##*/}: no apt source for $host_release here" >&2; exit 1; }

# unmount ROOT
unmount() {
  local root=$1 p
  # Ends everything still running inside the root, then unmounts it; the
  # tree is removed only once nothing is mounted below it.
  for sig in TERM KILL; do
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -s "$sig" "${p#/proc/}" 2>/dev/null
    done
    sleep 0.5
  done
  for m in sys proc dev; do
    mountpoint -q "$root/$m" && { umount -R "$root/$m" 2>/dev/null || umount -R -l "$root/$m"; }
  done
  if grep -q " $root/" /proc/self/mountinfo; then
    echo "${0##*/}: still mounted below $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}

# The base root of a release, made once and kept as a tarball.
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

# prepare_root ROOT RELEASE: a fresh root from the base, with the release's
# apt sources, this machine's name service, /dev, /proc and /sys, and the
# packages downloaded before.
prepare_root() {
  local root=$1 r=$2 i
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
