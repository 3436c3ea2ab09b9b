#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Plays one case of the page in one browser: a scenario of
web_scenarios.py, in the browser its driver drives (chromium, firefox,
webkit), or a check of a browser's own (web_chromium.py's CHECKS). The page
is the zip a web host gets, served on 127.0.0.1; everything started for it
ends with the case.
Usage: web_play.py BROWSER CASE ZIP LISTS SOUNDS   (the source's lists and sounds)"""

import importlib
import os
import sys

# (no __pycache__ left in the source tree)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_lib import Ended, fail  # noqa: E402
from web_scenarios import SCENARIOS, play  # noqa: E402

DRIVERS = {"chromium": ("web_chromium", "Chromium"), "firefox": ("web_firefox", "Firefox"),
           "webkit": ("web_webkit", "WebKit")}

if __name__ == "__main__":
    browser, case = sys.argv[1:3] if len(sys.argv) == 6 else (None, None)
    module = importlib.import_module(DRIVERS[browser][0]) if browser in DRIVERS else None
    checks = getattr(module, "CHECKS", {})
    if not module or (case not in SCENARIOS and case not in checks):
        fail(f"usage: {sys.argv[0]} {'|'.join(DRIVERS)} {'|'.join(SCENARIOS)}|CHECK ZIP LISTS "
             "SOUNDS (a browser's CHECKs: web_chromium.py's phone, zoom, a11y, ...)")
    with Ended() as ended:
        driver = getattr(module, DRIVERS[browser][1])(ended)
        run = play if case in SCENARIOS else module.check
        run(case, driver, ended, *sys.argv[3:])
    print(f"web_play {browser} {case}: passed")
