# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""The page as a player meets it, for the web tests: the zip a web host gets,
unpacked and served on 127.0.0.1, and Debian's Chromium, headless, driven over
its DevTools protocol. What the player sees is read from the page's screen
(tesseract reads the windows Qt draws on its canvas) and from the page's own
text; keys go in as the browser's own key events. Everything started here
ends with the Page, whatever the test does."""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zipfile

import websocket


# What every ScriptProcessorNode of the page (SDL2's Web Audio driver plays
# through one) hands the audio output, counted after its own handler has
# filled each buffer: the samples louder than silence, and the rate.
RECORD_AUDIO = """
window.__zdAudio = {rate: 0, loud: 0};
const zdCreate = AudioContext.prototype.createScriptProcessor;
AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = zdCreate.apply(this, args);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', { configurable: true,
        get() { return handler; },
        set(f) {
            handler = f;
            node.addEventListener('audioprocess', e => {
                f(e);
                const out = e.outputBuffer;
                window.__zdAudio.rate = out.sampleRate;
                for (let c = 0; c < out.numberOfChannels; ++c)
                    for (const v of out.getChannelData(c))
                        if (Math.abs(v) > 1e-4) ++window.__zdAudio.loud;
            });
        } });
    return node;
};
"""

# Every line the page's live region is given (what a screen reader there
# speaks), in order, kept as it comes: the region itself keeps the last few.
RECORD_SPEECH = """
window.__zdSpoken = [];
new MutationObserver(records => {
    for (const r of records)
        for (const n of r.addedNodes)
            if (r.target.id === 'speech')
                window.__zdSpoken.push(n.textContent);
}).observe(document, {childList: true, subtree: true});
"""

# Qt's highlight colour, the active window's title bar, as RGB bytes.
TITLE_BAR = bytes((0x30, 0x8C, 0xC6))

# The titles of the active windows where Qt's wasm platform makes their
# frames of elements of the page (in a shadow root below the screen), or
# null where it draws them (Qt 6.4). (A window is a .qt-window in Qt 6.8,
# a .qt-decorated-window in 6.11.)
FRAME_TITLES = """(() => {
    const root = document.querySelector('#screen #qt-shadow-container')?.shadowRoot;
    if (!root)
        return null;
    return [...root.querySelectorAll('.has-title:not(.inactive) .window-name')]
        .map(name => name.textContent);
})()"""


# tesseract on one thread: its OpenMP threads, one per core each, spin
# against those of the other web tests running beside it, and four at once
# took minutes to read one screen.
TESSERACT_ENV = {**os.environ, "OMP_THREAD_LIMIT": "1"}


def tesseract(image, psm):
    return subprocess.run(["tesseract", image, "-", "--psm", psm], capture_output=True,
                          text=True, check=True, env=TESSERACT_ENV).stdout


def saved(png, work):
    """The PNG written to the work folder (one file, written over each
    time), and its path."""
    path = os.path.join(work, "frame.png")
    with open(path, "wb") as f:
        f.write(png)
    return path


class Picture:
    """The pixels of the PNG file at `path`, read once: as RGB bytes
    (`raw`), `stride` bytes a row."""

    def __init__(self, path):
        self.path = path
        self.raw = subprocess.run(["convert", path, "rgb:-"], capture_output=True,
                                  check=True).stdout
        width = int(subprocess.run(["identify", "-format", "%w", path], capture_output=True,
                                   text=True, check=True).stdout)
        self.stride = 3 * width

    def at(self, x, y):
        """The colour at (x, y), as (red, green, blue)."""
        i = y * self.stride + 3 * x
        return tuple(self.raw[i:i + 3])

    def title_bars(self):
        """The active windows' title bars Qt 6.4's wasm platform draws in its
        highlight colour, top to bottom: each as its top row, the row below
        it, and its left and right edges."""
        raw, stride = self.raw, self.stride
        bars = []
        for y in range(len(raw) // stride):
            row = raw[stride * y:stride * (y + 1)]
            if row.count(TITLE_BAR) <= 100:
                continue
            if bars and bars[-1][1] == y:
                bars[-1][1] = y + 1
            else:
                bars.append([y, y + 1, row.find(TITLE_BAR) // 3, row.rfind(TITLE_BAR) // 3])
        return [tuple(bar) for bar in bars]


def fail(text):
    print(f"{os.path.basename(sys.argv[0])}: {text}", file=sys.stderr)
    sys.exit(1)


def bare(title):
    """A title as its bar is read: no punctuation (tesseract loses a "?"
    beside the close box)."""
    return re.sub(r"[^\w ]", "", title).strip()


def words(text):
    """The text as tesseract's lines give it: runs of spaces as one."""
    return " ".join(text.split())


class Page:
    """The page of `zip_path` (or of a folder), served and open in a headless
    Chromium. `before_start` is JavaScript run before the program starts,
    with the program's module as `module` (its file system as module.FS).
    With open=False the page is only served, and open() opens it."""

    def __init__(self, zip_path, before_start=None, width=1024, height=900, open=True,
                 record_audio=False, media=None):
        self.work = tempfile.mkdtemp(prefix="web-test-")
        self.chromium = None
        self.server = None
        try:
            self._start(zip_path, before_start, width, height)
            if record_audio:
                self.call("Page.addScriptToEvaluateOnNewDocument", source=RECORD_AUDIO)
            self.call("Page.addScriptToEvaluateOnNewDocument", source=RECORD_SPEECH)
            if media:
                self.media(**media)
            if open:
                self.open()
        except BaseException:
            self.close()
            raise

    def _start(self, zip_path, before_start, width, height):
        if os.path.isdir(zip_path):
            folder = zip_path
        else:
            with zipfile.ZipFile(zip_path) as z:
                z.extractall(os.path.join(self.work, "page"))
            (top,) = os.listdir(os.path.join(self.work, "page"))
            folder = os.path.join(self.work, "page", top)
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        args = ["chromium", "--headless=new", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", f"--remote-debugging-port={port}",
                f"--user-data-dir={self.work}/profile", f"--window-size={width},{height}",
                "--no-first-run", "about:blank"]
        # Chromium's sandbox needs user namespaces, which root does not get.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        # Chromium ends with the test, even one killed outright (CTest's
        # timeout): a browser left behind would go on drawing its page.
        self.chromium = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", *args],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        tabs = None
        while tabs is None:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{port}/json") as r:
                    tabs = [t for t in json.load(r) if t["type"] == "page"]
            except OSError:
                if time.monotonic() > deadline or self.chromium.poll() is not None:
                    fail("Chromium did not start its DevTools server")
                time.sleep(0.1)
        self.ws = websocket.create_connection(tabs[0]["webSocketDebuggerUrl"], timeout=30)
        self.serial = 0
        # (the lines of the live region wait_for_spoken has passed)
        self.heard = 0
        self.exceptions = []
        # (the frames the screencast has sent since frames() was asked)
        self.shown = []
        self.loaded = False
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        # Qt's loader keeps its module's settings in window.moduleConfig;
        # the hook goes into them as they are made.
        if before_start:
            self.call("Page.addScriptToEvaluateOnNewDocument", source="""
                Object.defineProperty(window, 'moduleConfig', { configurable: true,
                    get() { return this.__zdModuleConfig; },
                    set(config) {
                        config.preRun = [function (module) { %s }];
                        this.__zdModuleConfig = config;
                    } });""" % before_start)

    def open(self):
        """Asks for the page, and returns once it has loaded (its program
        may still be starting). Asked again, the page loads again."""
        self.loaded = False
        self.call("Page.navigate", url=self.url)
        while not self.loaded:
            self.call("Runtime.evaluate", expression="0")
            time.sleep(0.05)

    def call(self, method, **params):
        self.serial += 1
        self.ws.send(json.dumps({"id": self.serial, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "Runtime.exceptionThrown":
                self.exceptions.append(message["params"]["exceptionDetails"])
            if message.get("method") == "Page.loadEventFired":
                self.loaded = True
            if message.get("method") == "Page.screencastFrame":
                # Taken at once, so that the next comes (ids of their own,
                # whose answers nothing waits for).
                frame = message["params"]
                self.ws.send(json.dumps({"id": -frame["sessionId"],
                                         "method": "Page.screencastFrameAck",
                                         "params": {"sessionId": frame["sessionId"]}}))
                self.shown.append((frame["metadata"]["timestamp"],
                                   base64.b64decode(frame["data"])))
            if message.get("id") == self.serial:
                if "error" in message:
                    fail(f"{method}: {message['error']}")
                return message.get("result", {})

    def screencast(self):
        """Records every frame the page shows from now on, for frames()."""
        self.call("Page.startScreencast", format="png", everyNthFrame=1)

    def frames(self):
        """The frames shown since the last call, oldest first, each as the
        time it was shown (seconds since the epoch) and its PNG."""
        self.call("Runtime.evaluate", expression="0")
        shown, self.shown = self.shown, []
        return shown

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        return result.get("result", {}).get("value")

    def screen_rect(self):
        """Where the canvas the game's windows are drawn on (Qt's screen) is
        on the page: x, y, width and height, in the page's pixels."""
        return json.loads(self.eval(
            "JSON.stringify(document.getElementById('screen').getBoundingClientRect())"))

    def screenshot(self):
        """The canvas the game's windows are drawn on (Qt's screen), as PNG."""
        r = self.screen_rect()
        clip = dict(x=r["x"], y=r["y"], width=max(r["width"], 1), height=max(r["height"], 1),
                    scale=1)
        shot = base64.b64decode(self.call("Page.captureScreenshot", format="png",
                                          clip=clip)["data"])
        path = os.path.join(self.work, "screen.png")
        with open(path, "wb") as f:
            f.write(shot)
        return path

    def screen(self):
        """What the game shows: the titles of its active windows (see
        titles), and all the text on its canvas as tesseract reads it, in
        one line."""
        path = self.screenshot()
        # Read three ways: as it is, scattered; larger in grey as a page,
        # which takes the text inside a focus frame too; larger still,
        # scattered. Each misreads a letter now and then where another does
        # not.
        text = []
        for scale, psm in (("100%", "11"), ("200%", "3"), ("300%", "11")):
            image = path
            if scale != "100%":
                image = os.path.join(self.work, f"screen-{scale[:-1]}.png")
                subprocess.run(["convert", path, "-colorspace", "Gray", "-resize", scale, image],
                               check=True)
            text.append(tesseract(image, psm))
        text = " ".join(text)
        return self.titles(path), words(text)

    def titles(self, path):
        """The titles of the active windows, one a line. Qt 6.4's wasm
        platform draws them in white on a bar of its highlight colour: each
        bar is found by that colour, and its text read dark on light,
        larger. Qt 6.8's makes each window's frame of the page's own
        elements, its title among them, which are read instead."""
        framed = self.eval(FRAME_TITLES)
        if framed is not None:
            return [bare(title) for title in framed]
        titles = []
        picture = Picture(path)
        for top, bottom, left, right in picture.title_bars():
            crop = os.path.join(self.work, "title.png")
            # Past the window's icon where it has one, a square at the bar's
            # left, which tesseract reads as a letter or two of the title.
            # (Some of its pixels are darker than the bar; a white title's,
            # on the bar, never are.)
            icon = bottom - top - 2
            square = (picture.at(x, y) for y in range(top, bottom) for x in range(left, left + icon))
            if any(sum(pixel) < sum(TITLE_BAR) - 120 for pixel in square):
                left += icon
            subprocess.run(["convert", path, "-crop",
                            f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                            "-colorspace", "Gray", "-negate", "-resize", "300%", crop], check=True)
            title = tesseract(crop, "7")
            # (what is left of the icon at the left of the bar, the close box at the right)
            titles.append(bare(words(re.sub(r"^\W*\w?\W+|\W+[xX]?\W*$", "", title.strip()))))
        return titles

    def wait_for(self, what, found, seconds):
        """Waits until found(titles, text) holds of the screen, and returns
        what it returned."""
        deadline = time.monotonic() + seconds
        while True:
            titles, text = self.screen()
            result = found(titles, text)
            if result:
                return result
            if time.monotonic() > deadline:
                self.check_no_exceptions()
                fail(f"the page never showed {what}; it shows the titles {titles} and:\n{text}")
            time.sleep(0.3)

    def wait_for_text(self, pattern, seconds=15):
        """Waits until the page's text matches `pattern` (a regular
        expression, on its words in one line); returns the match."""
        return self.wait_for(f"'{pattern}'", lambda _, text: re.search(pattern, text), seconds)

    def wait_for_title(self, title, seconds=15):
        """Waits until a window titled `title` is active."""
        return self.wait_for(f"a window titled '{title}'",
                             lambda titles, _: bare(title) in titles, seconds)

    def wait_for_no_title(self, title, seconds=15):
        """Waits until no window titled `title` is there."""
        return self.wait_for(f"no window titled '{title}'",
                             lambda titles, _: bare(title) not in titles, seconds)

    def spoken(self):
        """Every line the page's live region has been given so far."""
        return json.loads(self.eval("JSON.stringify(window.__zdSpoken)"))

    def wait_for_spoken(self, pattern, seconds=15):
        """Waits until a line given to the live region after the last one
        this passed matches `pattern` (a regular expression, on the whole
        line); returns the match."""
        deadline = time.monotonic() + seconds
        while True:
            lines = self.spoken()
            for i, line in enumerate(lines[self.heard:], self.heard):
                found = re.fullmatch(pattern, line)
                if found:
                    self.heard = i + 1
                    return found
            if time.monotonic() > deadline:
                self.check_no_exceptions()
                fail(f"the page's screen reader was never told '{pattern}'; it was told "
                     f"{lines[self.heard:]}")
            time.sleep(0.2)

    def media(self, **features):
        """The browser's choices the page's media queries report, as a
        player sets them (prefers_color_scheme="dark"; the rest as they
        were)."""
        self.call("Emulation.setEmulatedMedia", features=[
            {"name": name.replace("_", "-"), "value": value} for name, value in features.items()])

    def key(self, key, code, vk, text=""):
        params = dict(key=key, code=code, windowsVirtualKeyCode=vk)
        self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                  text=text, **params)
        self.call("Input.dispatchKeyEvent", type="keyUp", **params)

    def enter(self):
        self.key("Enter", "Enter", 13, "\r")

    def down(self):
        self.key("ArrowDown", "ArrowDown", 40)

    def up(self):
        self.key("ArrowUp", "ArrowUp", 38)

    def tab(self):
        self.key("Tab", "Tab", 9)

    def type(self, letters):
        for c in letters:
            self.key(c, "Key" + c.upper(), ord(c.upper()), c)

    def audio(self):
        """What the page's audio graph has played (with record_audio): the
        sample rate and the number of samples that were not silence."""
        return json.loads(self.eval("JSON.stringify(window.__zdAudio)"))

    def check_no_exceptions(self):
        if self.exceptions:
            d = self.exceptions[0]
            fail("the page threw: " + d.get("exception", {}).get("description", d.get("text")))

    def close(self):
        if self.chromium:
            self.chromium.terminate()
            try:
                self.chromium.wait(10)
            except subprocess.TimeoutExpired:
                self.chromium.kill()
                self.chromium.wait()
        if self.server:
            self.server.shutdown()
        shutil.rmtree(self.work, ignore_errors=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # Served with the types a web host gives them: the wasm as WebAssembly.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass
