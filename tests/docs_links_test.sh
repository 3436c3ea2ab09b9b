#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Every relative link and image of the README and of the pages in docs/
# leads to a file or folder of the tree, and one to a heading of a page
# (desktops.md#sound) to a heading that is there: a page moved or renamed,
# a picture left out or a section retitled fails here, not in a reader's
# browser. Links with a scheme (https:, mailto:) are not followed. First the
# check itself, on small pages that each hold one fault, then the tree.
# Usage: docs_links_test.sh SOURCE_DIR
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# anchors PAGE: the anchors of the page's headings, one a line, made as
# GitHub makes them: lowercase, punctuation dropped, spaces as hyphens.
anchors() {
  sed -n 's/^#\{1,6\}[[:space:]]\{1,\}//p' "$1" |
    tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

# targets PAGE: where its links and images lead, one a line: the inline
# ones, [text](target) and ![text](target), whose text may run over lines,
# and the reference ones, [name]: target.
targets() {
  tr '\n' ' ' <"$1" | grep -o '\]([^) ]*' | sed 's/^](//' || true
  sed -n 's/^ \{0,3\}\[[^]]*\]:[[:space:]]*\([^[:space:]]*\).*/\1/p' "$1"
}

# broken DIR PAGE...: prints "PAGE: TARGET: why" for each link of the pages
# (paths below DIR) that leads nowhere.
broken() {
  local dir=$1 page target path anchor file
  shift
  for page in "$@"; do
    while IFS= read -r target; do
      [[ -z "$target" || "$target" =~ ^[A-Za-z][A-Za-z0-9+.-]*: ]] && continue
      path=${target%%#*}
      anchor=
      [[ "$target" == *"#"* ]] && anchor=${target#*#}
      file=$dir/$page
      [ -z "$path" ] || file=$(dirname "$dir/$page")/$path
      if [ ! -e "$file" ]; then
        echo "$page: $target: no such file"
      elif [ -n "$anchor" ] && ! anchors "$file" | grep -xF -- "$anchor" >/dev/null; then
        echo "$page: $target: no such heading"
      fi
    done < <(targets "$dir/$page")
  done
}

# A page's text (\n for a line end) | what the check must print of it
while IFS='|' read -r text expected; do
  rm -rf "$root/tree"
  mkdir -p "$root/tree/docs"
  : >"$root/tree/docs/there.png"
  printf '# Sound and X11\n' >"$root/tree/docs/page.md"
  printf '%b\n' "$text" >"$root/tree/README.md"
  printed=$(broken "$root/tree" README.md)
  if [ "$printed" != "$expected" ]; then
    echo "docs_links_test: for a README of '$text' the check printed:" >&2
    echo "$printed" >&2
    echo "wanted: $expected" >&2
    exit 1
  fi
done <<'TABLE'
See [a page](docs/page.md), [its part](docs/page.md#sound-and-x11), [here](#top) and [the web](https://example.org/gone).\n# Top|
See [a page](docs/gone.md).|README.md: docs/gone.md: no such file
![A picture\nover two lines](docs/screenshots/gone.png)|README.md: docs/screenshots/gone.png: no such file
![A picture](docs/there.png) and [a part](docs/page.md#sound)|README.md: docs/page.md#sound: no such heading
[page]: docs/gone.md|README.md: docs/gone.md: no such file
TABLE

cd "$1"
shopt -s nullglob
pages=(README.md docs/*.md)
printed=$(broken . "${pages[@]}")
if [ -n "$printed" ]; then
  echo "docs_links_test: links that lead nowhere:" >&2
  echo "$printed" >&2
  exit 1
fi
echo "docs_links_test: passed (${#pages[@]} pages)"
