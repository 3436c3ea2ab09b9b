#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The game played by ear with the real screen reader: Orca runs with its speech
# going to speech-dispatcher's dummy module, the game is driven by keys, and
# what Orca said is read back from the SPEECH OUTPUT lines of its debug log.
# Checked word for word: each list's label and value on focus and its new
# value after a key, every letter of the first dealt word and of the word
# dealt after a correct answer, a message's title and text, the clock and the
# score on Orca's status-bar command, and the spoken notices as time runs out.
# Orca's phrasing differs between releases: what each says is the table
# "phrasing" below. Where Orca is of a release the table does not know, the
# test is skipped, and in CI it fails and says what to add.
# Orca runs in a PID namespace of its own: it sees no other Orca of this user
# on the machine (Orca will not start beside one) and no other sees it, and
# it ends with everything it started when the test ends, however it ends.
# Usage: dbus-run-session -- orca_test.sh PROGRAM SOUNDS   (under with-xvfb.sh)
. "$(dirname "$0")/skip_lib.sh"

# What each Orca release says, a row per release and event; an event's
# utterances are separated by " / ", in the order they are said, each
# matched whole, a full stop at its end aside. {1} and {2} are the event's
# arguments. list: a list takes the focus ({1} its label, {2} its entry);
# entry: a list shows another entry; notice: a spoken notice; message: a
# message box ({1} title, {2} text); next: a message box straight after
# another, as a game ends; word: the dealt word takes the focus,
# {word} being the word and {spelled} its letters spelled. Orca 43 (Debian 12,
# Qt 6.4) reads our list by label and then value; Orca 48 (Debian 13, Qt 6.8)
# reads Qt's own list by its value too, and the first deal only by its
# spelled letters (it takes the focus into the box with the window, unspoken,
# and speaks the box's new description); Orca 51 (Debian testing, Qt 6.11)
# reads a list by label and value once, and names a message straight after
# another without its role.
phrasing=(
  "43 list    {1} combo box. / {2}."
  "43 entry   {2}"
  "43 notice  notification {1}."
  "43 message alert {1}. / {2}"
  "43 next    alert {1}. / {2}"
  "43 word    Scrambled Word read only text. / {word} / {spelled}"
  "48 list    {1} {2} combo box {2}."
  "48 entry   {1} {2} combo box {2}."
  "48 notice  notification / {1}"
  "48 message alert {1}. / {2}"
  "48 next    alert {1}. / {2}"
  "48 word    {spelled}"
  "51 list    {1} {2} combo box."
  "51 entry   {2}"
  "51 notice  notification / {1}"
  "51 message alert {1}. / {2}"
  "51 next    {1}. / {2}"
  "51 word    Scrambled Word read only text. / {word} / {spelled}"
)
release=$(orca --version 2>/dev/null | grep -o -m 1 '[0-9][0-9]*' | head -n 1)

# utterances EVENT: what this release says for EVENT, an utterance a line,
# {1} and {2} as the table has them.
utterances() {
  printf '%s\n' "${phrasing[@]}" | awk -v r="$release" -v e="$1" \
    '$1 == r && $2 == e { sub(/^[^ ]+ +[^ ]+ +/, ""); gsub(/ \/ /, "\n"); print; exit }'
}

known=$(printf '%s\n' "${phrasing[@]}" | cut -d' ' -f1 | sort -un | tr '\n' ' ')
[ -n "$(utterances list)" ] ||
  skip "the phrasing of Orca '$release' is not known to this test (it knows ${known% })" \
    "add Orca $release's rows to the table \"phrasing\" in tests/orca_test.sh"

# own_pids COMMAND...: runs COMMAND as this user in a PID namespace of its
# own, with the namespace's own /proc. Its first process reads its input,
# this shell's coprocess pipe, and when that closes (this shell has ended,
# by its trap or killed) it ends, and the kernel ends every process left in
# the namespace. Root makes the namespace itself; a user where user
# namespaces are allowed makes one mapped to itself; in a chroot, where they
# are not, sudo makes it and the command runs as the user again. In a
# chroot "/" is no mount point, and unshare's --mount-proc, which makes "/"
# private, fails; /proc alone is made private to the namespace instead.
own_pids() {
  local init='"$@" </dev/null & read -r _ || true'
  local proc='mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"'
  local ns=(unshare --pid --fork --kill-child --mount --propagation unchanged)
  if [ "$(id -u)" -eq 0 ]; then
    "${ns[@]}" bash -c "$proc" proc bash -c "$init" init "$@"
  elif unshare --map-current-user --pid --fork --mount-proc true 2>/dev/null; then
    unshare --map-current-user --pid --fork --mount-proc --kill-child bash -c "$init" init "$@"
  else
    # sudo resets the environment and closes every other file: what Orca
    # needs of the environment is handed on by name.
    local keep=() v
    for v in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR DISPLAY \
      DBUS_SESSION_BUS_ADDRESS PATH LANG LC_ALL; do
      [ -z "${!v+x}" ] || keep+=("$v=${!v}")
    done
    sudo -n "${ns[@]}" bash -c "$proc" proc \
      setpriv --reuid="$(id -u)" --regid="$(id -g)" --init-groups \
      env -i "${keep[@]}" bash -c "$init" init "$@"
  fi
}
if [ "$(id -u)" -ne 0 ] && ! unshare --map-current-user --pid --fork --mount-proc true 2>/dev/null &&
  ! sudo -n true 2>/dev/null; then
  skip "no PID namespace can be made for Orca here" \
    "run as root, allow user namespaces, or give the user sudo without a password"
fi

. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1" "$2" stop
printf 'background\n' >"$root/lists/10.dat" # ten letters, none twice
log="$root/orca.log" seen=0
# The coprocess's pipe closes with this shell, and the namespace with it.
at_exit '[ -z "${ORCA_NS_PID:-}" ] || { exec {ORCA_NS[1]}>&-; wait "$ORCA_NS_PID" 2>/dev/null; }'

# Orca and speech-dispatcher get a home of their own: speech goes to the
# dummy module, its sound to libao's null driver.
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share" \
  XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/run"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$root/prefs"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'default_driver=null\n' >"$HOME/.libao"
printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# What Orca has said so far, one utterance a line, without the full stop
# that some releases end it with.
spoken() {
  tr -d '\r' 2>/dev/null <"$log" |
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[ ]*{'established.*$/\1/p" | sed 's/\.$//'
}

said() {
  echo "${0##*/}: Orca said, last:" >&2
  spoken | tail -n 25 | sed 's/^/  | /' >&2
  cat "$root/orca.out" >&2 2>/dev/null || true
  tail -n 40 "$log" >&2 2>/dev/null || true
}

# said_next GREP_OPTION PATTERN: whether Orca has said, after what it has
# already been heard saying, an utterance that grep with GREP_OPTION (-F
# for a text, -E for an extended regular expression) finds PATTERN the whole
# of; if so, it has now been heard, and is left in $heard.
heard=""
said_next() {
  local line
  line=$(spoken | tail -n +$((seen + 1)) | grep -n -x "$1" -m 1 -- "$2") || return 1
  seen=$((seen + ${line%%:*}))
  heard=${line#*:}
}

# hear TEXT [SECONDS]: waits for Orca to say TEXT, exactly (a full stop at
# its end aside), after what it has already been heard saying.
hear() {
  wait_until "${2:-10}" said_next -F "${1%.}" || { said; fail "Orca did not say '$1'"; }
}

# hear_match REGEX [SECONDS]: as hear, for the first utterance matching REGEX
# (extended, whole line), which is left in $heard.
hear_match() {
  wait_until "${2:-10}" said_next -E "$1" || { said; fail "Orca said nothing like '$1'"; }
}

# hear_event EVENT SECONDS [ARG...]: waits for the utterances the table
# gives for EVENT in this release, in order, the first within SECONDS.
hear_event() {
  local event=$1 seconds=$2 utterance all
  shift 2
  mapfile -t all < <(utterances "$event")
  [ ${#all[@]} -gt 0 ] || fail "the table \"phrasing\" has no row '$release $event'"
  for utterance in "${all[@]}"; do
    utterance=${utterance//\{1\}/"${1:-}"}
    hear "${utterance//\{2\}/"${2:-}"}" "$seconds"
    seconds=10
  done
}

# A moment first for Orca to finish with the last event.
key() {
  sleep 0.5
  xdotool key --clearmodifiers "$@"
}

# The dealt word as the table's "word" row has Orca read it; its letters must
# be the ten of "background". The word is left in $heard.
hear_dealt_word() {
  local word="" utterance all
  mapfile -t all < <(utterances word)
  for utterance in "${all[@]}"; do
    case $utterance in
      "{word}") hear_match '[a-z]{10}'; word=$heard ;;
      "{spelled}")
        if [ -n "$word" ]; then
          hear "$(printf '%s' "$word" | sed 's/./&, /g; s/, $//')"
        else
          hear_match '([a-z], ){9}[a-z]'
          word=$(printf '%s' "$heard" | tr -d ', ')
        fi ;;
      *) hear "$utterance" ;;
    esac
  done
  [ "$(letters "$word")" = abcdgknoru ] ||
    fail "Orca read '$word', not the letters of 'background'"
  heard=$word
}

# Orca writes its debug file through a block buffer; written to a terminal it
# is written a line at a time, so each utterance is in the log as it is said.
coproc ORCA_NS {
  own_pids script -q -f -c "exec orca -u '$root/prefs' --debug-file=/dev/tty >'$root/orca.out' 2>&1" \
    "$log" >"$root/namespace.log" 2>&1
}
hear "Screen reader on." 30

# says_anything: whether Orca has said anything new.
says_anything() {
  [ -n "$(spoken | tail -n +$((seen + 1)))" ]
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
start_program
# Orca goes on starting for a moment after it says so, and a window shown
# just then can go unseen: Orca then knows of no window ("Focus and window are
# unknown" in its log) and says nothing of the game. A player's Orca has long
# been running when the game starts; so, once, a game Orca says nothing of
# is started again.
if ! wait_until 15 says_anything; then
  alive "$pid" || { said; fail "the game ended before Orca said anything of it"; }
  echo "orca_test: Orca said nothing of the game in 15 s; the game is started again" >&2
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  start_program
fi
hear_event list 20 category "4 letters"
key Down
hear_event entry 10 category "5 letters"
key End
hear_event entry 10 category "10 letters"
key Tab
hear_event list 10 "Number Of Dazod" "5 words"
key Down
hear_event entry 10 "Number Of Dazod" "10 words"
key Tab
hear_event list 10 "Time Limit" "30 Seconds"
key Down
hear_event entry 10 "Time Limit" "1 Minute"
key Up
hear_event entry 10 "Time Limit" "30 Seconds"
key Return # 10 letters, 10 words, 30 Seconds

hear_dealt_word
first=$heard
# Orca's status-bar command: the Orca key with keypad Enter, twice. On a
# quick machine it comes before the clock's first tick, at 0:30.
key --delay 150 Insert+KP_Enter Insert+KP_Enter
hear_match 'Time left 0:([0-2][0-9]|30)    Solved 0 of 10 status ?bar'
key b a c k g r o u n d Return
hear_event message 10 correct "that is correct."
key Return
hear_dealt_word
second=$heard

# The clock runs out with no key pressed.
hear_event notice 30 "10 seconds left"
hear_event notice 10 "5 seconds left"
hear_event message 10 "Game Over" "you lose!  You ran out of time.  The correct answer was:  background!"
key Return
hear_event next 10 results "You were able to get 1word/s CORRECT>"
key Return
hear_event next 10 "Play again?" "Do you want to play again?"
key n
press "Thanks for Playing" Return
expect_exit 0
echo "orca_test: passed (heard '$first', then '$second', spelled)"
