# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""Debian's Chromium, headless, driven over its DevTools protocol: the
driver of the scenarios (web_scenarios.py), and the checks only Chromium
can make, each in CHECKS: a phone played by touch and a phone's keyboard,
the page at 400 % zoom, its accessibility tree, offline after a first visit,
the browser's dark style and forced colours, and its text size."""

import json
import os
import urllib.request

from web_lib import MIDDLE, Socket, Site, fail, list_words, answer_for, wait_for_file, wait_until
from web_scenarios import OK, YES_NO, Player, time_report

# Each key as Chromium's Input.dispatchKeyEvent takes it: its key, code,
# Windows key code and the text it types.
KEYS = {"Enter": ("Enter", "Enter", 13, "\r"), "Tab": ("Tab", "Tab", 9, ""),
        "Escape": ("Escape", "Escape", 27, ""), "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
        "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""), "Space": (" ", "Space", 32, " ")}

class Chromium:
    def __init__(self, ended):
        profile = os.path.join(ended.work, "chromium")
        args = ["chromium", "--headless=new", "--remote-debugging-port=0",
                f"--user-data-dir={profile}", "--window-size=1024,900", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "about:blank"]
        # Chromium's sandbox needs user namespaces, which root does not get.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        process = ended.start("chromium", args)
        port = wait_for_file("Chromium", os.path.join(profile, "DevToolsActivePort"), process,
                             lambda text: text.split("\n")[0] if "\n" in text else None)
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json") as r:
            tab = next(t for t in json.load(r) if t["type"] == "page")
        self.exceptions = []
        self.loaded = False
        self.cdp = Socket(tab["webSocketDebuggerUrl"], self.event)
        ended.later(self.cdp.close)
        self.call = self.cdp.call
        self.call("Runtime.enable")
        self.call("Page.enable")
        # Focus as in a window of its own, which a headless tab is not.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)

    def event(self, method, params):
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description",
                                                                     details.get("text")))
        elif method == "Page.loadEventFired":
            self.loaded = True

    def open(self, url):
        self.loaded = False
        self.call("Page.navigate", url=url)
        wait_until("loaded the page", lambda: self.call("Runtime.evaluate", expression="0")
                   and self.loaded)

    def eval(self, expression, transient=False):
        result = self.call("Runtime.evaluate", check=not transient, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if result is None or "exceptionDetails" in result:
            if transient:
                return None
            fail(f"{expression[:60]}... threw {result['exceptionDetails']}")
        return result["result"].get("value")

    def keys(self, names):
        for name in names:
            key, code, vk, text = KEYS.get(name) or (name, f"Key{name.upper()}",
                                                     ord(name.upper()), name)
            shift = 8 if name.isupper() else 0
            self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                      key=key, code=code, windowsVirtualKeyCode=vk, text=text, modifiers=shift)
            self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                      windowsVirtualKeyCode=vk, modifiers=shift)

    def click(self, element_id):
        at = self.eval(f"{MIDDLE}('{element_id}')")
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, button="left", clickCount=1, **at)

    def tap(self, element_id):
        at = self.eval(f"{MIDDLE}('{element_id}')")
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[at])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def errors(self):
        return self.exceptions


# What of the page's shown elements (the windows' titles, labels, lists,
# boxes, buttons and texts, the message box's, the end's) lies outside the
# viewport's width or is wider than its box; and whether the page scrolls
# sideways. A box's text is cut when it is wider than the box.
LAYOUT = """(() => {
    const root = document.documentElement, width = root.clientWidth, cut = [];
    if (root.scrollWidth > width)
        cut.push(`the page scrolls sideways: ${root.scrollWidth} > ${width}`);
    for (const e of document.querySelectorAll('h1, h2, label, select, input, button, p, a')) {
        if (e.closest('[hidden], .unseen, dialog:not([open])') || !e.getClientRects().length)
            continue;
        const r = e.getBoundingClientRect();
        if (r.left < -0.5 || r.right > width + 0.5)
            cut.push(`${e.id || e.tagName} spans ${r.left}-${r.right} of ${width}`);
        if (e.scrollWidth > e.clientWidth + 1)
            cut.push(`${e.id || e.tagName} holds ${e.scrollWidth} px in ${e.clientWidth}`);
    }
    return cut;
})()"""


def expect_whole(player, where):
    cut = player.driver.eval(LAYOUT)
    if cut:
        fail(f"{where}: {'; '.join(cut)}")


PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like "
               "Gecko) Chrome/156.0.0.0 Mobile Safari/537.36")


def phone_type(driver, text, how):
    """Types as a phone's keyboard does: letter by letter, the whole word at
    once (a suggestion taken), or composed and then committed."""
    if how == "letters":
        for letter in text:
            driver.call("Input.insertText", text=letter)
    elif how == "word":
        driver.call("Input.insertText", text=text)
    else:
        for end in range(1, len(text) + 1):
            driver.call("Input.imeSetComposition", text=text[:end], selectionStart=end,
                        selectionEnd=end)
        driver.call("Input.insertText", text=text)


# Where a phone's player types each answer, and how: first a wrong one, then
# the five right ones. Each new word has the focus (and the keyboard) on the
# scrambled word, whose text goes to the answer box; or the player taps the
# answer box first.
PHONE_TURNS = [("txtAnswer", "composition"), ("txtScrambled", "letters"),
               ("txtScrambled", "word"), ("txtScrambled", "composition"),
               ("txtAnswer", "letters"), ("txtAnswer", "word")]


def phone_message(player, title, text, buttons=OK, tap="messageOk"):
    """A message answered by a tap; back in the game, the focus is on a box,
    where a phone keeps its keyboard up."""
    shown = player.expect_message(title, text, buttons, answer=tap)
    after = player.wait("showed the page", lambda s: True)
    if after["window"] == "Game In progress" and not after["message"] and \
            after["focus"] not in ("txtScrambled", "txtAnswer"):
        fail(f"after the message '{title}' the focus is on '{after['focus']}': a phone "
             "would close its keyboard")
    return shown


# A phone (360 x 640, touch, a phone's browser): a whole game by touch, each
# answer typed as a phone's keyboard types, the answer box holding exactly
# what was typed; no window wider than the screen.
def phone(player):
    d = player.driver
    d.call("Emulation.setDeviceMetricsOverride", width=360, height=640, deviceScaleFactor=3,
           mobile=True)
    d.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    d.call("Emulation.setUserAgentOverride", userAgent=PHONE_AGENT)
    player.start()
    expect_whole(player, "the options window on a phone")
    d.tap("cmdStart")
    player.expect_window("Game In progress")
    four = list_words(player.lists, 4)
    for turn, (box, how) in enumerate(PHONE_TURNS):
        word = player.scrambled()
        expect_whole(player, "the game window on a phone")
        typed = "qqqq" if turn == 0 else answer_for(word, four)
        if box == "txtAnswer":
            d.tap("txtAnswer")
            player.wait("focused the answer box", lambda s: s["focus"] == "txtAnswer")
        phone_type(d, typed, how)
        shown = player.wait(f"held '{typed}' in the answer box ({how})",
                            lambda s: s["values"]["txtAnswer"] == typed, seconds=10)
        if shown["values"]["txtScrambled"] != word:
            fail(f"typing changed the scrambled word '{word}' to "
                 f"'{shown['values']['txtScrambled']}'")
        d.tap("cmdAnswer")
        if turn == 0:
            phone_message(player, "wrong", r".*2chances left\.")
        else:
            phone_message(player, "correct", "that is correct")
    done = phone_message(player, "Done", "good job!  you win!")
    phone_message(player, "[Rr]esults", time_report(done))
    phone_message(player, r"Play again\?", r"Do you want to play again\?", YES_NO,
                  "messageNo")
    phone_message(player, "Thanks for Playing", r"Thanks for Playing Zembra Dazod\..*")
    player.expect_end()
    player.check_no_errors()
    d.tap("again")
    player.expect_window("set options")


# Browser zoom at 400 % of a 1280 x 1024 window: a viewport of 320 x 256
# CSS px at 4 device pixels each. The options window, the game window with a
# word of ten letters, a message over it, and the page's end (its options
# window closed): nothing cut, nothing scrolling sideways.
def zoom(player):
    player.driver.call("Emulation.setDeviceMetricsOverride", width=320, height=256,
                       deviceScaleFactor=4, mobile=False)
    player.start()
    expect_whole(player, "the options window at 400 %")
    player.choose({"cmbLength": "10 letters"})
    player.press("Enter")
    player.scrambled()
    expect_whole(player, "the game window at 400 %")
    player.answer("qqqqqqqqqq")
    player.wait("showed a message", lambda s: s["message"])
    expect_whole(player, "a message at 400 %")
    player.press("Enter")
    player.check_no_errors()
    player.start()
    player.driver.click("closeOptions")
    player.expect_end()
    expect_whole(player, "the page's end at 400 %")


def ax_nodes(driver):
    """The accessibility tree's nodes that a screen reader is given: each
    as its role, its name, its description (runs of spaces as one, as a
    reader reads them) and its properties."""
    nodes = []
    for node in driver.call("Accessibility.getFullAXTree")["nodes"]:
        if node.get("ignored"):
            continue
        value = lambda field: (node.get(field) or {}).get("value", "")  # noqa: E731
        nodes.append({"id": node["nodeId"], "children": node.get("childIds", []),
                      "role": value("role"), "name": value("name"),
                      "description": value("description"),
                      **{p["name"]: p["value"].get("value") for p in node.get("properties", [])}})
    return nodes


def expect_nodes(driver, where, wanted):
    """Every node of `wanted` (each some fields of a node) is in the tree."""
    nodes = ax_nodes(driver)
    for want in wanted:
        if not any(all(node.get(k) == v for k, v in want.items()) for node in nodes):
            alike = [n for n in nodes if n["role"] == want.get("role")]
            fail(f"{where}: the accessibility tree has no {want}; its nodes of that role: "
                 f"{alike or nodes}")


def expect_live(driver, text):
    """A polite live region of the tree holds `text`."""
    nodes = ax_nodes(driver)
    by_id = {node["id"]: node for node in nodes}

    def texts(node):
        return [node["name"]] + [t for child in node["children"] if child in by_id
                                 for t in texts(by_id[child])]
    regions = [texts(node) for node in nodes if node.get("live") == "polite"]
    if not any(text in region for region in regions):
        fail(f"no polite live region of the accessibility tree holds '{text}': {regions}")


# What a screen reader is given: every control named by its label, each
# window by its title, the scrambled word described by its letters spelled,
# each message a modal dialog named by its title and described by its
# text, the clock's notices in a polite live region, and the page's end.
def a11y(player):
    d = player.driver
    player.start()
    expect_nodes(d, "the options window", [
        {"role": "region", "name": "set options"},
        {"role": "combobox", "name": "category"}, {"role": "combobox", "name": "Number Of Dazod"},
        {"role": "combobox", "name": "Time Limit"}, {"role": "button", "name": "Start Game"},
        {"role": "button", "name": "Close"}])
    player.press("Enter")
    word = player.scrambled()
    expect_nodes(d, "the game window", [
        {"role": "region", "name": "Game In progress"},
        {"role": "textbox", "name": "Scrambled Word", "description": " ".join(word),
         "readonly": True},
        {"role": "textbox", "name": "Your Answer"}, {"role": "button", "name": "Answer"}])
    player.answer("qqqq")
    player.wait("showed a message", lambda s: s["message"])
    expect_nodes(d, "the message", [
        {"role": "dialog", "name": "wrong", "modal": True,
         "description": "Sorry. that's wrong. You have 2chances left."},
        {"role": "button", "name": "OK"}])
    player.press("Enter")
    player.wait("told the time", lambda s: "10 seconds left" in player.recorded()["notices"])
    expect_live(d, "10 seconds left")
    player.expect_message("Game Over", ".*", seconds=120)
    player.expect_message("results", ".*")
    player.wait("asked to play again", lambda s: s["message"])
    expect_nodes(d, "the question", [{"role": "dialog", "name": "Play again?"},
                                     {"role": "button", "name": "Yes"},
                                     {"role": "button", "name": "No"}])
    player.press("n")
    player.expect_message("Thanks for Playing", ".*")
    player.expect_end()
    expect_nodes(d, "the end", [{"role": "status"}, {"role": "link", "name": "Play again"}])
    player.check_no_errors()


# After a first visit, on which a game was played, the page plays with the
# host gone and the network off: the options window, and a game of the
# list it fetched then; a list it never fetched is reported, and no game
# starts.
def offline(player):
    d = player.driver
    player.start()
    wait_until("had the service worker take over the page",
               lambda: d.eval("!!navigator.serviceWorker.controller"))
    player.press("Enter")
    player.scrambled()
    player.site.stop()
    d.call("Network.enable")
    d.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
           uploadThroughput=-1)
    player.start()
    player.press("Enter")
    player.answer_right(1, 5)
    player.start()
    player.choose({"cmbLength": "5 letters"})
    player.press("Enter")
    player.expect_message("Word list", r'The word list "lists/5\.dat" cannot be used: the file '
                          r"cannot be read \(the web host does not answer\)\.")
    player.expect_window("set options")
    player.check_no_errors()


# The colours of the page, a window, its title bar, a list and a button,
# as the page has them now: each as its background and its text's colour.
COLOURS = """Object.fromEntries(['body', '#form1', '#form1 .titlebar', '#cmbLength', '#cmdStart']
    .map((id) => [id, ((s) => [s.backgroundColor, s.color])(
                          getComputedStyle(document.querySelector(id)))]))"""


def luminance(colour):
    red, green, blue = (int(c) for c in colour.removeprefix("rgb(").split(")")[0].split(", ")[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def media(driver, features):
    driver.call("Emulation.setEmulatedMedia",
                features=[{"name": name, "value": value} for name, value in features.items()])


def expect_style(colours, style, light_ground):
    """The page and its window in a light or dark style: their ground light
    and their text dark, or the other way round."""
    for element in ("body", "#form1"):
        ground, text = (luminance(c) for c in colours[element])
        if not (ground > 160 and text < 90 if light_ground else ground < 90 and text > 160):
            fail(f"in the browser's {style} style the page's colours are {colours}")


# The browser's styles, each set as the page is shown: the page and its
# windows follow each at once, with colours of their own; forced colours
# draw a line under the title bar (its ground may be forced away).
STYLES = [("light", {"prefers-color-scheme": "light"}),
          ("dark", {"prefers-color-scheme": "dark"}),
          ("light, forced colours", {"prefers-color-scheme": "light", "forced-colors": "active"}),
          ("dark, forced colours", {"prefers-color-scheme": "dark", "forced-colors": "active"})]


def colours(player):
    d = player.driver
    player.start()
    seen = {}
    for style, features in STYLES:
        media(d, features)
        now = d.eval(COLOURS)
        expect_style(now, style, features["prefers-color-scheme"] == "light")
        line = d.eval("getComputedStyle(document.querySelector('#form1 .titlebar'))"
                      ".borderBottomStyle")
        if (line == "solid") != ("forced-colors" in features):
            fail(f"in the {style} style the title bar's bottom line is '{line}'")
        same = [other for other, colours in seen.items() if colours == now]
        if same:
            fail(f"the {style} style gives the page the colours of the {same[0]} one: {now}")
        seen[style] = now
    player.check_no_errors()


# The browser's text size: at 24 px instead of the usual 16, the windows'
# text and the windows themselves are half as large again.
def textsize(player):
    d = player.driver
    size = ("[...document.querySelectorAll('#form1, #form1Title, #cmbLength, #cmdStart')]"
            ".map(e => [parseFloat(getComputedStyle(e).fontSize), e.offsetWidth])")
    player.start()
    usual = d.eval(size)
    d.call("Page.setFontSizes", fontSizes={"standard": 24})
    player.start()
    large = d.eval(size)
    for (usual_font, usual_width), (font, width) in zip(usual, large):
        if font < 1.45 * usual_font or width < 1.35 * usual_width:
            fail(f"at 24 px the options window's font sizes and widths are {large}, "
                 f"at 16 px {usual}")


CHECKS = {"phone": phone, "zoom": zoom, "a11y": a11y, "offline": offline,
          "colours": colours, "textsize": textsize}


def check(name, driver, ended, zip_path, lists, sounds):
    CHECKS[name](Player(driver, Site(ended, zip_path), lists, sounds))
