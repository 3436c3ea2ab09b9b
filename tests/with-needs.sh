#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Runs a test once what tests/needs.txt lists for its CTest labels is
# installed; else it is skipped, or fails in CI (skip_lib.sh). Every test
# with a label beyond unit is run through this, as the first command, so
# that a missing tool is found before anything else is started.
# Usage: with-needs.sh LABEL[,LABEL...] COMMAND [ARG...]
set -euo pipefail
. "$(dirname "$0")/skip_lib.sh"
IFS=, read -ra labels <<<"$1"
shift
needs "${labels[@]}"
exec "$@"
