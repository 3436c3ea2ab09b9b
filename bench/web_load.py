#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""The page's load against the web floor's (the same page with a bare
emscripten program that only fills and shows the options window), in
headless Chromium, rounds interleaved, over loopback and over the Fast 3G
(1.6 Mbit/s, 150 ms) and 4G (9 Mbit/s, 60 ms) profiles the DevTools
protocol emulates: from the page asked for to the first frame after its
options window is shown, with the bytes the browser took for it (the host
serves each file gzipped, as it would its .gz); the page's files until
then, gzip -9 and brotli; and a cue's delay, from the key that asks for it
to the sound's start. Prints the medians and the ratios.
Usage: web_load.py GAME-FOLDER FLOOR-FOLDER [ROUNDS, 11 unless given]"""

import functools
import gzip
import http.server
import os
import statistics
import subprocess
import sys
import threading

# (no __pycache__ left in the source tree)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from web_chromium import Chromium  # noqa: E402
from web_lib import Ended, Handler, fail, wait_until  # noqa: E402

PROFILES = {"loopback": None, "4G": (9e6 / 8, 60), "Fast 3G": (1.6e6 / 8, 150)}

# When the options window is first shown, as the page's clock reads it from
# the navigation's start: the frame after it is unhidden.
SHOWN = """
new MutationObserver((records, observer) => {
    const window = document.getElementById('form1');
    if (window && !window.hidden) {
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => { self.__zdShown = performance.now(); }));
    }
}).observe(document, {attributes: true, childList: true, subtree: true});
"""

# When a key goes down, and when a cue starts.
CUES = """
self.__zdKey = 0; self.__zdCue = 0;
addEventListener('keydown', () => { self.__zdKey = performance.now(); }, true);
const zdStart = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...args) {
    self.__zdCue = performance.now();
    return zdStart.apply(this, args);
};
"""


class Gzipping(Handler):
    """Serves every file gzipped to a browser that takes it, as a host that
    serves a page's .gz files does (the floor has none: made here, once)."""
    made = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path) or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        if path not in self.made:
            with open(path, "rb") as f:
                self.made[path] = gzip.compress(f.read(), 9)
        body = self.made[path]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        return _Body(body)


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def serve(ended, folder):
    handler = functools.partial(Gzipping, answers={}, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    ended.later(server.shutdown)
    return f"http://127.0.0.1:{server.server_address[1]}/"


def load(browser, url, profile):
    """Milliseconds to the options window shown, and the bytes taken."""
    taken = {}
    browser.on_network = lambda method, params: taken.__setitem__(
        params["requestId"], params["encodedDataLength"]) \
        if method == "Network.loadingFinished" else None
    conditions = PROFILES[profile]
    browser.call("Network.emulateNetworkConditions", offline=False,
                 downloadThroughput=conditions[0] if conditions else -1,
                 uploadThroughput=conditions[0] if conditions else -1,
                 latency=conditions[1] if conditions else 0)
    browser.call("Page.navigate", url=url)
    shown = wait_until("showed the options window",
                       lambda: browser.eval("self.__zdShown || null"), seconds=120)
    return shown, sum(taken.values())


def cue_delay(browser, url):
    """Milliseconds from Enter on a wrong answer to its cue's start."""
    browser.call("Network.emulateNetworkConditions", offline=False, downloadThroughput=-1,
                 uploadThroughput=-1, latency=0)
    browser.open(url)
    wait_until("showed the options window", lambda: browser.eval("self.__zdShown || null"))
    browser.keys(["Enter"])
    wait_until("started a game", lambda: browser.eval(
        "!document.getElementById('Form2').hidden && "
        "Object.keys(Module.zd.cues).length === 4"))
    browser.keys(["z", "z", "Enter"])
    wait_until("played a cue", lambda: browser.eval("self.__zdCue > self.__zdKey"))
    return browser.eval("self.__zdCue - self.__zdKey")


def first_load_files(folder):
    """The page's own files until its options window shows, by name."""
    return [name for name in ("index.html", "style.css", "zembra-dazod.js",
                              "zembra-dazod.wasm", "icon.png")
            if os.path.exists(os.path.join(folder, name))]


def compressed(folder):
    gz = br = 0
    for name in first_load_files(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        gz += len(gzip.compress(data, 9))
        br += len(subprocess.run(["brotli", "-q", "11", "-c"], input=data, capture_output=True,
                                 check=True).stdout)
    return gz, br


def main():
    if len(sys.argv) not in (3, 4):
        fail(__doc__.split("Usage: ")[1])
    game, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 11
    with Ended() as ended:
        browser = Chromium(ended)
        own_event = browser.event
        browser.on_network = None

        def event(method, params):
            own_event(method, params)
            if browser.on_network:
                browser.on_network(method, params)
        browser.cdp.on_event = event
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        browser.call("Network.setBypassServiceWorker", bypass=True)
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=SHOWN + CUES)
        urls = {"game": serve(ended, game), "floor": serve(ended, floor)}
        print(f"[the options window shown, Chromium, medians of {rounds} rounds, interleaved]")
        print(f"{'':10} {'game':>9} {'floor':>9} {'ratio':>7} {'taken':>10} {'floor':>10}")
        for profile in PROFILES:
            times = {"game": [], "floor": []}
            taken = {"game": 0, "floor": 0}
            for _ in range(rounds):
                for page in ("game", "floor"):
                    ms, size = load(browser, urls[page], profile)
                    times[page].append(ms)
                    taken[page] = size
            g, f = statistics.median(times["game"]), statistics.median(times["floor"])
            print(f"{profile:10} {g:7.0f} ms {f:7.0f} ms {g / f:7.2f} {taken['game']:8} B "
                  f"{taken['floor']:8} B")
        for page, folder in (("game", game), ("floor", floor)):
            gz, br = compressed(folder)
            print(f"{page}: {', '.join(first_load_files(folder))}: "
                  f"{gz / 1024:.1f} KiB gzip -9, {br / 1024:.1f} KiB brotli")
        delays = [cue_delay(browser, urls["game"]) for _ in range(5)]
        print(f"a cue's delay, Enter to the sound's start: {statistics.median(delays):.1f} ms "
              f"(median of 5)")


if __name__ == "__main__":
    main()
