# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Sourced by the tests of the packaging tools. need NAME TOOL...: a test
# whose tools are not all installed stands aside (status 77, which CTest
# counts as skipped) and says which are missing; in our CI (CI=true), where
# everything is installed, a missing tool fails the test instead.
need() {
  local name=$1 tool missing=()
  shift
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "${CI:-}" = true ]; then
    echo "$name: ${missing[*]} missing, and CI=true allows no skip (scripts/install-deps --test)" >&2
    exit 1
  fi
  echo "$name: skipped: ${missing[*]} not installed (scripts/install-deps --test installs them)"
  exit 77
}
