# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# User ids for the users of the checks' roots (scripts/roots.sh sources it):
# sourced, not run. The roots share this machine's processes and /dev/shm,
# so a root's user with the id of another's sees the other's files there
# (PulseAudio's pulse-shm-*) and its processes (a program that looks for its
# own kind by user, as Orca does, finds the other's), whether the two roots
# are of one check or of two checks side by side. take_uid gives each its
# own id: one that no user of this machine has, no process runs as and no
# file in /dev/shm belongs to, and that no other root holds. An id is held
# through a lock on a file of its own in $ZD_ROOT_UID_LOCKS (default
# /run/lock/zembra-dazod-uids), for as long as the shell that took it or any
# process started from it runs: a check ended by SIGKILL gives its ids back
# with its last process, and its roots' processes, which may outlive it,
# keep theirs meanwhile. The ids come from $ZD_ROOT_UIDS, "FIRST LAST"
# (default 20000 29999, within Debian's ids for ordinary users).
uid_locks=${ZD_ROOT_UID_LOCKS:-/run/lock/zembra-dazod-uids}

# take_uid VARIABLE: sets VARIABLE to an id of its own, held until this
# shell ends; fails, saying so, when every id of the range is taken. Call
# it in the shell that is to hold the id, not in $(...), whose shell ends
# at once.
take_uid() {
  # (names of their own: printf -v sets the caller's variable only where no
  # local of this function bears its name)
  local take_first take_last take_id take_fd
  local -A take_used=()
  read -r take_first take_last <<<"${ZD_ROOT_UIDS:-20000 29999}"
  mkdir -p "$uid_locks"
  for take_id in $(getent passwd | cut -d: -f3) \
                 $(awk '/^Uid:/ { print $2; print $3; print $4; print $5 }' /proc/[0-9]*/status 2>/dev/null) \
                 $(find /dev/shm -mindepth 1 -printf '%U\n' 2>/dev/null); do
    take_used[$take_id]=1
  done
  for ((take_id = take_first; take_id <= take_last; take_id++)); do
    [ -z "${take_used[$take_id]:-}" ] || continue
    exec {take_fd}>>"$uid_locks/$take_id"
    if flock -n "$take_fd"; then
      printf -v "$1" %s "$take_id"
      return 0
    fi
    exec {take_fd}>&-
  done
  echo "${0##*/}: every user id from $take_first to $take_last is taken (locks in $uid_locks)" >&2
  return 1
}
