#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""The page's load against the web floor's (a bare Qt page built with the same
web SDK), over loopback in headless Chromium, rounds interleaved: from the
page asked for to the first frame in which its window is drawn (its active
title bar, in the frames Chromium's screencast sends, by their own times);
and what each page transfers compressed (gzip -9 of each of its files, as a
web host would send them). Prints the medians and the ratios.
Usage: web_load.py GAME-FOLDER FLOOR-FOLDER [ROUNDS, 21 unless given]"""

import gzip
import os
import statistics
import sys
import tempfile
import time

# (no __pycache__ left in the source tree)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from web_lib import TITLE_BAR, Page, Picture, fail, saved  # noqa: E402


def drawn(png, work):
    """Whether a frame shows an active window's title bar."""
    # (the first row of one is enough: every frame waits on this answer)
    picture = Picture(saved(png, work))
    raw, stride = picture.raw, picture.stride
    return any(raw[y:y + stride].count(TITLE_BAR) > 100 for y in range(0, len(raw), stride))


def load_seconds(folder, work):
    page = Page(folder, open=False)
    try:
        page.screencast()
        asked = time.time()
        page.call("Page.navigate", url=page.url)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            for stamp, png in page.frames():
                if drawn(png, work):
                    return stamp - asked
            time.sleep(0.01)
        fail(f"{folder}: no window drawn within 30 s")
    finally:
        page.close()


def compressed_bytes(folder):
    total = 0
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and not name.endswith(".txt"):
            with open(path, "rb") as f:
                total += len(gzip.compress(f.read(), 9))
    return total


def main():
    if len(sys.argv) not in (3, 4):
        fail(__doc__.splitlines()[-1])
    game, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 21
    work = tempfile.mkdtemp(prefix="web-bench-")
    times = {game: [], floor: []}
    for _ in range(rounds):
        for folder in (game, floor):
            times[folder].append(load_seconds(folder, work))
    ours, bare = statistics.median(times[game]), statistics.median(times[floor])
    print(f"load to the window drawn, median of {rounds}: game {ours * 1000:.0f} ms, "
          f"floor {bare * 1000:.0f} ms, ratio {ours / bare:.2f} (goal: 1.10 at most)")
    # A load now and then takes some 70 ms longer, for either page alike:
    # the quartiles show how far the medians may move from run to run.
    for name, folder in (("game", game), ("floor", floor)):
        low, _, high = statistics.quantiles(times[folder], n=4)
        print(f"  {name}: quartiles {low * 1000:.0f} and {high * 1000:.0f} ms")
    sizes = {f: compressed_bytes(f) for f in (game, floor)}
    print(f"transferred, gzip -9: game {sizes[game] / 1e6:.2f} MB, floor {sizes[floor] / 1e6:.2f} MB "
          f"(goal: under 6 MB)")


if __name__ == "__main__":
    main()
