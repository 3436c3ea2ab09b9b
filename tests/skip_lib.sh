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

# need TOOL...: skips, as above, unless every TOOL is installed.
need() {
  local tool missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] || skip "${missing[*]} not installed" "scripts/install-deps --test installs them"
}
