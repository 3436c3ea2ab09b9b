# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Shared by the tests that may not be able to run on a machine: sourced, not
# run. skip REASON WHAT_TO_DO says why the test cannot run here and what
# would let it; it exits 77, which CTest counts as skipped. In CI (CI=true) a
# skipped test would pass the run without its check, so there it fails.
skip() {
  if [ "${CI:-}" = true ]; then
    echo "${0##*/}: FAILED: $1; in CI no test may skip: $2" >&2
    exit 1
  fi
  echo "${0##*/}: skipped: $1 ($2)"
  exit 77
}

# needs LABEL...: skips, as above, unless every package that tests/needs.txt
# lists for the LABELs is installed, as the table's own sign of it shows (a
# command on PATH, or a path); the reason names the packages missing, and
# the option of scripts/install-deps that installs them (--windows for the
# windows label's, --web for the page's: web, firefox and webkit; --test
# for every other's).
needs() {
  local table label package sign missing=() options=()
  local -A seen=()
  table=$(dirname "${BASH_SOURCE[0]}")/needs.txt
  for label in "$@"; do
    grep -q "^label $label: " "$table" || { echo "${0##*/}: no label '$label' in $table" >&2; exit 2; }
    local option=--test
    case $label in
      windows) option=--windows ;;
      web | firefox | webkit) option=--web ;;
    esac
    while read -r package sign; do
      [ "$sign" != optional ] && [ -z "${seen[$package]:-}" ] || continue
      seen[$package]=1
      if [[ $sign == /* ]]; then compgen -G "$sign" >/dev/null && continue
      else command -v "$sign" >/dev/null && continue; fi
      missing+=("$package")
      [[ " ${options[*]} " == *" $option "* ]] || options+=("$option")
    done < <(awk -v label="$label" '/^label / { current = ($2 == label ":"); next }
                                   current && NF && !/^#/' "$table")
  done
  [ ${#missing[@]} -eq 0 ] ||
    skip "not installed: ${missing[*]} (for the labels $*)" \
      "scripts/install-deps ${options[*]} installs them"
}
