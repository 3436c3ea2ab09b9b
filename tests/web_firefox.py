# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Firefox ESR, headless, driven over WebDriver BiDi, which Firefox serves
itself (no geckodriver): the scenarios' driver (web_scenarios.py)."""

import json
import os

from web_lib import MIDDLE, WEBDRIVER_KEYS, Socket, fail, wait_for_file

class Firefox:
    def __init__(self, ended):
        profile = os.path.join(ended.work, "firefox")
        os.mkdir(profile)
        # A port of its own choosing, which it writes into the profile.
        process = ended.start("firefox", ["firefox-esr", "--headless", "--remote-debugging-port",
                                          "0", "--profile", profile])
        server = wait_for_file("Firefox", os.path.join(profile, "WebDriverBiDiServer.json"),
                               process, json.loads)
        self.exceptions = []
        self.bidi = Socket(f"ws://{server['ws_host']}:{server['ws_port']}/session", self.event)
        ended.later(self.bidi.close)
        self.bidi.call("session.new", capabilities={})
        self.context = self.bidi.call("browsingContext.getTree")["contexts"][0]["context"]
        self.bidi.call("session.subscribe", events=["log.entryAdded"])

    def event(self, method, params):
        if method == "log.entryAdded" and params.get("type") == "javascript":
            self.exceptions.append(params.get("text"))

    def open(self, url):
        self.bidi.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def eval(self, expression, transient=False):
        # (the value as JSON text: BiDi's own form of values is typed)
        result = self.bidi.call("script.evaluate", check=not transient,
                                target={"context": self.context}, awaitPromise=True,
                                expression=f"(async () => JSON.stringify(await ({expression})))()")
        if result is None or result["type"] != "success":
            if transient:
                return None
            fail(f"{expression[:60]}... threw {result.get('exceptionDetails')}")
        return json.loads(result["result"]["value"])

    def act(self, source):
        self.bidi.call("input.performActions", context=self.context, actions=[source])

    def keys(self, names):
        for name in names:
            # Firefox's key actions type, move through lists and submit
            # forms, but activate no button, not even a bare page's own: on
            # a button, Enter and Space are pressed as a click on it.
            if name in ("Enter", "Space") and self.eval(
                    "document.activeElement.tagName === 'BUTTON'"):
                self.click(self.eval("document.activeElement.id"))
                continue
            value = WEBDRIVER_KEYS.get(name, name)
            self.act({"type": "key", "id": "keyboard", "actions": [
                {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]})

    def click(self, element_id):
        at = self.eval(f"{MIDDLE}('{element_id}')")
        self.act({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                  "actions": [{"type": "pointerMove", **at}, {"type": "pointerDown", "button": 0},
                              {"type": "pointerUp", "button": 0}]})

    def errors(self):
        return self.exceptions
