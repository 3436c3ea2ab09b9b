# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""What the web tests share, whatever the browser: the page a web host
serves (the zip unpacked and served on 127.0.0.1), the processes a test
starts and ends, the waits, the shipped word lists, and the JavaScript every
driver runs in the page to read it: what it shows (its DOM) and what it did
(its cues, its notices, its errors)."""

import functools
import http.server
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

import websocket


def fail(text):
    print(f"{os.path.basename(sys.argv[0])}: {text}", file=sys.stderr)
    sys.exit(1)


def wait_until(what, found, seconds=60, shown=None):
    """What found() returns once it is true, asked every tenth of a second;
    fails after `seconds` naming `what`, and what shown() then returns. The
    deadlines are generous: a machine busy with other suites is slow, not
    wrong."""
    deadline = time.monotonic() + seconds
    while True:
        result = found()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"never {what}" + (f"; now: {shown()}" if shown else ""))
        time.sleep(0.1)


class Ended:
    """Everything a test starts (processes, servers, folders), ended in the
    reverse order when the test ends, however it ends: a failure, an
    exception, or SIGTERM, SIGINT or SIGHUP (CTest's timeout, Ctrl+C)."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="web-test-")
        self.undo = [lambda: shutil.rmtree(self.work, ignore_errors=True)]
        self.logs = []
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(number, lambda n, _: sys.exit(128 + n))

    def __enter__(self):
        return self

    def __exit__(self, kind, value, _):
        failed = kind is not None and not (kind is SystemExit and value.code in (0, None))
        if failed:
            for path in self.logs:
                with open(path, errors="replace") as f:
                    tail = f.readlines()[-15:]
                if tail:
                    print(f"--- the end of {os.path.basename(path)}:\n{''.join(tail)}",
                          end="", file=sys.stderr)
        # (each step, even when one before it failed: a browser that died
        # leaves its socket and session failing to close)
        while self.undo:
            try:
                self.undo.pop()()
            except Exception as e:
                print(f"while ending what the test started: {e!r}", file=sys.stderr)

    def later(self, undo):
        self.undo.append(undo)

    def start(self, name, args, **options):
        """Starts a process of its own process group, its output in a log of
        the work folder; at the end the group is ended (a browser's own
        processes with it). It is killed outright if the test itself is:
        setpriv ties it to this process."""
        log = os.path.join(self.work, f"{name}.log")
        self.logs.append(log)
        with open(log, "w") as out:
            process = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", *args], stdout=out,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                       start_new_session=True, **options)
        self.later(lambda: end_group(process))
        return process


def end_group(process):
    for number in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass
        try:
            process.wait(10)
            return
        except subprocess.TimeoutExpired:
            pass


def wait_for_file(what, path, process, whole, seconds=60):
    """What whole() makes of the text of the file a process writes once it
    is ready (None until the file is whole)."""
    def ready():
        if process.poll() is not None:
            fail(f"{what} ended (status {process.returncode}) before it was ready")
        try:
            with open(path) as f:
                return whole(f.read())
        except (OSError, ValueError):
            return None
    return wait_until(f"was {what} ready ({path})", ready, seconds)


class Site:
    """The page of the zip a web host gets, unpacked and served on
    127.0.0.1 with the types a host gives its files. `answers` maps a path
    (as "lists/4.dat") to the HTTP status the host answers it with instead.
    stop() takes the host away, as a network that is gone does."""

    def __init__(self, ended, zip_path, answers=None):
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(os.path.join(ended.work, "site"))
        (top,) = os.listdir(os.path.join(ended.work, "site"))
        handler = functools.partial(Handler, answers={f"/{path}": status for path, status
                                                      in (answers or {}).items()},
                                    directory=os.path.join(ended.work, "site", top))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        ended.later(self.stop)

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, answers, **options):
        self.answers = answers
        super().__init__(*args, **options)

    def send_head(self):
        status = self.answers.get(self.path.split("?")[0])
        if status:
            self.send_error(status)
            return None
        return super().send_head()

    def log_message(self, *args):
        pass


class Socket:
    """A browser's protocol of JSON commands over a websocket (Chromium's
    DevTools protocol, WebDriver BiDi): call() sends one and returns its
    result; the events that come meanwhile go to on_event."""

    def __init__(self, url, on_event):
        self.ws = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self.on_event = on_event
        self.serial = 0

    def call(self, method, check=True, **params):
        """The command's result; where it fails, a failure of the test, or
        with check=False None."""
        self.serial += 1
        self.ws.send(json.dumps({"id": self.serial, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.serial:
                if "error" in message:
                    if not check:
                        return None
                    fail(f"{method}: {message['error']} {message.get('message', '')}")
                return message.get("result", {})
            if "method" in message:
                self.on_event(message["method"], message["params"])

    def close(self):
        self.ws.close()


# The keys the scenarios press, as WebDriver names them (a letter is itself).
WEBDRIVER_KEYS = {"Enter": "\ue007", "Tab": "\ue004", "Escape": "\ue00c",
                  "ArrowDown": "\ue015", "ArrowUp": "\ue013", "Space": " "}


# The middle of an element, brought into view as a player scrolls to it,
# in the viewport's CSS pixels (whole ones, as WebDriver takes them).
MIDDLE = """((id) => {
    const e = document.getElementById(id);
    e.scrollIntoView({block: 'nearest', inline: 'nearest'});
    const r = e.getBoundingClientRect();
    return {x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2)};
})"""

# Run in the page once it has loaded, before the first key (the page makes
# its audio context at the first key or touch): records how many sounds the
# page has decoded; each cue it starts, with the audio context's clock
# (which runs only as the output takes the sound) at its start and at its
# end, whether it goes to the output, and its buffer's length; each notice
# of the live region; and each error the page throws.
RECORDER = """(() => {
    const seen = window.__zd = {decoded: 0, cues: [], notices: [], errors: []};
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function (bytes, done, ...rest) {
        return decode.call(this, bytes, (buffer) => { ++seen.decoded; done(buffer); }, ...rest);
    };
    const connect = AudioNode.prototype.connect;
    AudioNode.prototype.connect = function (target, ...rest) {
        if (target instanceof AudioDestinationNode)
            this.__zdOutput = true;
        return connect.call(this, target, ...rest);
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        const cue = {duration: this.buffer.duration, output: !!this.__zdOutput,
                     started: this.context.currentTime, ended: null};
        seen.cues.push(cue);
        this.addEventListener('ended', () => { cue.ended = this.context.currentTime; });
        return start.apply(this, args);
    };
    const notice = document.getElementById('notice');
    new MutationObserver(() => seen.notices.push(notice.textContent))
        .observe(notice, {childList: true, characterData: true, subtree: true});
    addEventListener('error', (e) => seen.errors.push(String(e.message)));
    addEventListener('unhandledrejection', (e) => seen.errors.push(String(e.reason)));
    return true;
})()"""

# What the page shows, as a player reads it: the window shown (its title,
# and its texts: labels, buttons, the lists' choices, the boxes, the
# progress line), the message box if one is open (title, text, the
# buttons it shows), the page's end, and where the focus is. Drivers read
# it with transient=True: while a page is replaced by the next, reading
# may fail, and gives None.
SNAPSHOT = """(() => {
    // (null while a page loads anew, its elements not all there yet)
    if (document.readyState === 'loading' || !document.getElementById('message'))
        return null;
    const shown = (e) => e && !e.hidden && e.getClientRects().length > 0;
    const text = (e) => e.textContent.replace(/\\s+/g, ' ').trim();
    const window = [...document.querySelectorAll('section.window')].find(shown);
    const values = {};
    for (const id of ['cmbLength', 'cmbNumber', 'CmbTime'])
        values[id] = document.getElementById(id).selectedOptions[0]?.textContent ?? null;
    for (const id of ['txtScrambled', 'txtAnswer'])
        values[id] = document.getElementById(id).value;
    const dialog = document.getElementById('message');
    const ended = document.getElementById('ended');
    return {
        window: window ? window.querySelector('h2').textContent : null,
        texts: window ? [...window.querySelectorAll('label, button, p')].filter(shown)
                            .map(e => e.id === 'lblProgress' ? e.textContent : text(e)) : [],
        values,
        message: dialog.open ? {
            title: document.getElementById('messageTitle').textContent,
            text: document.getElementById('messageText').textContent,
            buttons: [...dialog.querySelectorAll('button')].filter(shown).map(text)} : null,
        ended: shown(ended) ? text(ended) : null,
        loading: shown(document.getElementById('loading')),
        focus: document.activeElement ? document.activeElement.id : null,
    };
})()"""


def list_words(lists, length):
    with open(os.path.join(lists, f"{length}.dat"), encoding="utf-8") as f:
        return [w.strip() for w in f if w.strip()]


def made_of(word, letters):
    return sorted(word) == sorted(letters)


def answer_for(scrambled, words):
    """A word of the list made of exactly the scrambled letters, other than
    the letters as they stand (typed back, they are no answer) unless the
    shuffle left the word as it was."""
    found = [w for w in words if made_of(w, scrambled)]
    if not found:
        fail(f"no word of the list is made of '{scrambled}'")
    return next((w for w in found if w != scrambled), found[0])


def matches(pattern, text):
    return re.fullmatch(pattern, text or "") is not None
