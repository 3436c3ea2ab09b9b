# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""WebKitGTK, Safari's engine: its MiniBrowser driven through
WebKitWebDriver over W3C WebDriver (python3-selenium), on the X server the
test is given (tests/with-xvfb.sh: the MiniBrowser has no headless mode).
The scenarios' driver (web_scenarios.py). WebDriver reports none of the
page's errors: those the page throws once it has loaded are read from the
page itself (web_lib's RECORDER)."""

import glob
import json
import socket

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.options import ArgOptions

from web_lib import WEBDRIVER_KEYS, fail, wait_until

# (in the library's folder, which names the machine's architecture)
MINIBROWSER = next(iter(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")), "MiniBrowser")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit:
    def __init__(self, ended):
        port = free_port()
        process = ended.start("webkitwebdriver", ["WebKitWebDriver", f"--port={port}"])
        options = ArgOptions()
        options.set_capability("browserName", "MiniBrowser")
        options.set_capability("webkitgtk:browserOptions",
                               {"binary": MINIBROWSER, "args": ["--automation"]})

        refused = []

        def session():
            if process.poll() is not None:
                fail(f"WebKitWebDriver ended (status {process.returncode})")
            try:
                return webdriver.Remote(f"http://127.0.0.1:{port}", options=options)
            except Exception as e:  # (not yet listening, or the session refused)
                refused[:] = [e]
                return None
        self.browser = wait_until("had WebKitWebDriver open a MiniBrowser", session,
                                  shown=lambda: refused)
        ended.later(self.browser.quit)

    def open(self, url):
        self.browser.get(url)

    def eval(self, expression, transient=False):
        # (a promise's value, which WebDriver waits for)
        try:
            return json.loads(self.browser.execute_script(
                f"return (async () => JSON.stringify(await ({expression})))()"))
        except WebDriverException:
            if transient:
                return None
            raise

    def keys(self, names):
        ActionChains(self.browser).send_keys(*(WEBDRIVER_KEYS.get(n, n) for n in names)).perform()

    def click(self, element_id):
        ActionChains(self.browser).click(self.browser.find_element(By.ID, element_id)).perform()

    def errors(self):
        return []
