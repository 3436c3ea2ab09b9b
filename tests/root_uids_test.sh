#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The user ids scripts/uids.sh gives the checks' roots' users. Checks that
# start side by side and race for the same ids each get ids of their own,
# none a user's of this machine nor one a process runs as (the range begins
# at this test's own id); a check's ids come back once it has ended, even by
# SIGKILL, so ended checks use up no range; and a check that finds every id
# taken fails, saying so. The checks are shells of their own, as each check
# script is, with a lock folder of the test's own.
# Usage: root_uids_test.sh SOURCE_DIR
. "$(dirname "$0")/e2e_lib.sh"
root=$(mktemp -d)
export ZD_ROOT_UID_LOCKS=$root/locks
uids=$1/scripts/uids.sh
me=$(id -u)
export ZD_ROOT_UIDS="$me $((me + 2000))"
checks=()
declare -A pids=()
at_exit 'kill -KILL "${checks[@]}" 2>/dev/null; wait "${checks[@]}" 2>/dev/null || true'

# check NAME COUNT: a check that waits for $root/go, takes COUNT ids, writes
# them to $root/NAME and holds them until it is killed.
check() {
  (
    # shellcheck source=scripts/uids.sh
    . "$uids"
    wait_until 60 test -e "$root/go" || exit 1
    got=()
    for _ in $(seq "$2"); do
      # (the variable scripts/roots.sh has it set)
      take_uid uid || exit 1
      got+=("$uid")
    done
    echo "${got[*]}" >"$root/$1.part" && mv "$root/$1.part" "$root/$1"
    exec sleep 600
  ) &
  checks+=($!)
  pids[$1]=$!
}

# taken NAME...: the ids the checks wrote, one a line, sorted.
taken() {
  local name
  for name in "$@"; do
    wait_until 60 written "$name"
    [ -e "$root/$name" ] || fail "the check $name wrote no ids"
    tr ' ' '\n' <"$root/$name"
  done | sort -n
}

written() {
  [ -e "$root/$1" ] || gone "${pids[$1]}"
}

for n in 1 2 3 4; do check "side$n" 3; done
touch "$root/go"
ids=$(taken side1 side2 side3 side4)
[ "$(wc -l <<<"$ids")" -eq 12 ] && [ -z "$(uniq -d <<<"$ids")" ] ||
  fail "four checks side by side, three ids each, got:" "${ids//$'\n'/ }"
while read -r id; do
  [ "$id" -gt "$me" ] && [ "$id" -le $((me + 2000)) ] || fail "id $id outside $ZD_ROOT_UIDS"
  ! getent passwd "$id" >/dev/null || fail "id $id is a user's of this machine: $(getent passwd "$id")"
done <<<"$ids"

# The four killed outright: their ids come back, the same lowest ones.
kill -KILL "${checks[@]}"
wait "${checks[@]}" 2>/dev/null || true
checks=()
check again 12
again=$(taken again)
[ "$again" = "$ids" ] || fail "after the checks ended, got ${again//$'\n'/ } in place of ${ids//$'\n'/ }"

# Every id of a range of one held: the next check fails, and says why.
held=${ids%%$'\n'*}
status=0
message=$(ZD_ROOT_UIDS="$held $held" bash -c '. "$1" && take_uid id' - "$uids" 2>&1) || status=$?
[ $status -ne 0 ] && [[ $message == *"every user id from $held to $held is taken"* ]] ||
  fail "with $held held, a check took it: status $status, printed: $message"
echo "root_uids_test: passed"
