#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""The game in Chromium, played with the keyboard from the page a web host
serves (web_lib.py), each case reading what the player sees:
- play: the page (title, icon, how to play, the note on sound); the options
  window; 5 letters and 3 minutes chosen and Enter starting the game; the scrambled word
  five letters that a word of the 5-letter list is made of; three wrong
  answers, each with its box ("wrong", "Wrong", "wrong") and the third
  showing the word, made of the letters shown; five right answers to the win
  and its reports; Yes to "Play again?" back to the options with 5 letters
  kept; a second game of 30 seconds to the time-out and its reports; No to "Play again?",
  the farewell, and the page saying the game has ended.
- badlist: the 4-letter list gone from the page's files before the program
  starts: Start Game reports it as on the desktop, and no game starts.
- colours: the browser set to its dark style before the page opens: the
  page and the options window dark; while the word-list box waits (its
  exec()), high contrast in the light style, then the light style alone:
  the page and the window follow each; the box answered, the options window
  takes keys again.
- textsize: the options window at the browser's usual text size (16 px),
  then with the page loaded again at 24 px: the window half as large again,
  its texts read whole.
- speech: what the page's live region says, as a screen reader there
  speaks it: the options window and its focused list, a new entry, the
  game window with the scrambled word spelled, a wrong answer's box, a right
  answer's, and the next word as it comes; each word spoken is made of the
  letters of a word of its list, and answered from what was spoken alone;
  the clock's notice as it runs down.
- shown: the options window, as the page loads, then the game window, as
  Enter starts the game: each drawn from its first frame at its own size
  (never across Qt's screen, as the platform's own show() would draw it), and
  centred there once it is active.
Every cue of the play case reaches the browser's audio output whole (read
from the page's audio graph).
Usage: web_play.py CASE ZIP LISTS SOUNDS   (the source's lists and sounds)"""

import array
import itertools
import os
import re
import wave
import sys
import time

# (no __pycache__ left in the source tree)
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_lib import Page, Picture, bare, fail, saved  # noqa: E402


def list_words(lists, length):
    with open(os.path.join(lists, f"{length}.dat"), encoding="utf-8") as f:
        return [w.strip() for w in f if w.strip()]


# Letters tesseract reads as others in the game's font: each reading of a
# word is tried with every letter of these read either way. (Any word of the
# list is a right answer, so a reading that finds another word of the list is
# still one to answer with.)
MISREAD = {"g": "gq", "q": "qg", "I": "l", "i": "il", "l": "li", "!": "l"}


def scrambled(page, length, wordlist, seconds=10):
    """The scrambled word the game window shows, a lone run of `length`
    lowercase letters, and a word of `wordlist` made of its letters: each
    reading of the screen is tried as it is and with the letters tesseract
    misreads (MISREAD) read either way."""
    by_letters = {}
    for w in wordlist:
        by_letters.setdefault("".join(sorted(w)), w)

    def found(_, text):
        for reading in re.findall(f"(?<![A-Za-z']){'[a-zI!]' * length}(?![A-Za-z'])", text):
            for letters in map("".join, itertools.product(*(MISREAD.get(c, c) for c in reading))):
                if "".join(sorted(letters)) in by_letters:
                    return letters, by_letters["".join(sorted(letters))]
        return None
    return page.wait_for(f"a word of {length} letters of the list, scrambled", found, seconds)


def loud_samples(path):
    """The samples of a 16-bit WAV file that the page's audio output counts
    as sound (over 1e-4 of full scale, as web_lib records it), and its rate."""
    with wave.open(path) as w:
        samples = array.array("h", w.readframes(w.getnframes()))
        return sum(1 for v in samples if abs(v) >= 4) * w.getnchannels(), w.getframerate()


def check_cues(page, sounds, cues):
    """Every cue played reached the audio output whole: the page played as
    many samples of sound as the cues hold, at its rate."""
    played = page.audio()
    expected = 0
    for cue in cues:
        loud, rate = loud_samples(os.path.join(sounds, cue))
        expected += loud * played["rate"] / rate
    if abs(played["loud"] - expected) > 0.02 * expected:
        fail(f"the page played {played['loud']} samples of sound at {played['rate']} Hz; "
             f"the cues {', '.join(cues)} hold {expected:.0f}")


def made_of(word, letters):
    return sorted(word) == sorted(letters)


def message(page, title, text_pattern, seconds=15):
    """A message box with its title (one of them, where a tuple) and text,
    answered with Enter, and gone."""
    titles = title if isinstance(title, tuple) else (title,)
    shown = page.wait_for(f"a window titled {' or '.join(titles)}",
                          lambda now, _: next((t for t in titles if bare(t) in now), None),
                          seconds)
    found = page.wait_for_text(text_pattern, seconds)
    page.enter()
    page.wait_for_no_title(shown)
    return found


def play(page, lists, sounds):
    page.wait_for_title("set options", 30)
    title = page.eval("document.title")
    icon = page.eval("document.querySelector('link[rel=icon]').href")
    body = page.eval("document.body.innerText")
    if title != "Zembra Dazod":
        fail(f"the page's title is '{title}'")
    if not icon.endswith("zembra-dazod.png"):
        fail(f"the page's icon is '{icon}'")
    for line in ("word-unscrambling game", "Sound starts with your first key or click"):
        if line not in body:
            fail(f"the page does not say '{line}': {body}")

    page.down()  # 4 letters to 5
    page.wait_for_text("5 letters")
    page.tab()
    page.tab()
    # 30 Seconds to 3 Minutes: time enough to read a whole game by OCR on a
    # machine busy with other suites.
    for _ in range(5):
        page.down()
    page.enter()
    page.wait_for_title("Game In progress")
    page.wait_for_text(r"Time left (3:00|2:5[0-9])")
    five = list_words(lists, 5)
    letters, _ = scrambled(page, 5, five)

    for title, text in (("wrong", r"Sorry\. that's wrong\. You have 2chances left\."),
                        ("Wrong", r"Sorry\. that's wrong\. You only have one chance left\.")):
        page.type("qqqqq")
        page.enter()
        message(page, title, text)
    page.type("qqqqq")
    page.enter()
    shown = message(page, "wrong", r"Sorry\. that's wrong\. The correct anser is ([a-zI]+)")
    if not any(made_of("".join(w), letters)
               for w in itertools.product(*(MISREAD.get(c, c) for c in shown.group(1)))):
        fail(f"the word shown, '{shown.group(1)}', is not made of '{letters}'")

    for _ in range(5):
        time.sleep(0.5)
        _, answer = scrambled(page, 5, five)
        page.type(answer)
        page.enter()
        message(page, "correct", r"that is correct")
    message(page, "Done", r"good job! you win!")
    message(page, ("results", "Results"), r"[Yy]ou had.* left")
    message(page, "Play again?", r"Do you want to play again\?")  # Enter is Yes

    page.wait_for_title("set options")
    # The choices are kept (read off the lists that have no focus frame).
    page.tab()
    page.wait_for_text("5 letters")
    page.wait_for_text("3 Minutes")
    page.tab()
    for _ in range(5):
        page.up()
    page.enter()
    page.wait_for_title("Game In progress")
    page.wait_for_text(r"Time left 0:(30|2[0-9])")
    message(page, "Game Over",
            r"you lose! You ran out of time\. The correct answer was: [a-z]{5}!", 45)
    # (tesseract reads the 0 here as O)
    message(page, "results", r"You were able to get [0O]word/s CORRECT>")
    page.wait_for_text(r"Do you want to play again\?")
    page.type("n")
    message(page, "Thanks for Playing", r"Thanks for Playing Zembra Dazod\.")
    deadline = time.monotonic() + 10
    while page.eval("document.getElementById('ended').hidden") is not False:
        if time.monotonic() > deadline:
            fail("the page does not show that the game has ended")
        time.sleep(0.2)
    ended = page.eval("document.getElementById('ended').innerText")
    if "The game has ended." not in ended or "Play again" not in ended:
        fail(f"at the end the page says '{ended}'")
    check_cues(page, sounds, ["wrong.wav"] * 3 + ["bell.wav"] * 5 + ["win.wav", "timeup.wav"])


def badlist(page, lists, sounds):
    page.wait_for_title("set options", 30)
    page.enter()
    message(page, "Word list",
            r'The word list "/lists/4\.dat" cannot be used: the file does not exist\.')
    page.wait_for_title("set options")
    titles, text = page.screen()
    if "Game In progress" in titles or "Scrambled Word" in text:
        fail("a game started without its list")


def active_bar(picture):
    bars = picture.title_bars()
    if not bars:
        fail("no active window on the page")
    return bars[0]


def window_spot(path):
    """Where the active window's own colour shows: just inside its left
    edge, under its title bar."""
    _, bottom, left, _ = active_bar(Picture(path))
    return left + 6, bottom + 12


def colour_at(page, spot):
    return Picture(page.screenshot()).at(*spot)


def wait_for_colour(page, spot, what, test, seconds=15):
    deadline = time.monotonic() + seconds
    while not test(colour := colour_at(page, spot)):
        if time.monotonic() > deadline:
            fail(f"the options window never turned {what}: its colour is {colour}")
        time.sleep(0.3)


def page_colour(page):
    return page.eval("getComputedStyle(document.body).backgroundColor")


def dark(colour):
    return max(colour) < 90


def light(colour):
    return min(colour) > 180


def colours(page, lists, sounds):
    page.wait_for_title("set options", 30)
    spot = window_spot(page.screenshot())
    wait_for_colour(page, spot, "dark", dark)
    if page_colour(page) != "rgb(30, 30, 30)":
        fail(f"the page is not dark: its background is {page_colour(page)}")
    # A box waiting in its exec() (the list is gone) while the choices change.
    page.enter()
    page.wait_for_text(r"cannot be used")
    page.media(prefers_color_scheme="light", prefers_contrast="more")
    wait_for_colour(page, spot, "black on white", lambda c: c == (255, 255, 255))
    if page_colour(page) != "rgb(255, 255, 255)":
        fail(f"the page is not in high contrast: its background is {page_colour(page)}")
    # Back to the theme's own light palette (high contrast's is white).
    page.media(prefers_color_scheme="light", prefers_contrast="no-preference")
    wait_for_colour(page, spot, "light", lambda c: light(c) and c != (255, 255, 255))
    page.enter()
    page.wait_for_title("set options")
    # The keys reach the options window: a second Enter asks again.
    page.enter()
    message(page, "Word list", r"cannot be used")


def window_width(page):
    """The active window's width, its title bar's."""
    _, _, left, right = active_bar(Picture(page.screenshot()))
    return right - left


def textsize(page, lists, sounds):
    page.wait_for_title("set options", 30)
    usual = window_width(page)
    page.call("Page.setFontSizes", fontSizes={"standard": 24})
    page.open()
    page.wait_for_title("set options", 30)
    page.wait_for_text(r"category .*Number Of Dazod .*Time Limit .*Start Game")
    large = window_width(page)
    if large < 1.35 * usual:
        fail(f"at 24 px the options window is {large} px wide, at 16 px {usual}: "
             "it did not grow with the text")


def whole_from_the_first_frame(page, frames, what):
    """In none of the frames (pictures) is a window drawn across Qt's
    screen: its top left corner shows the screen's own colour (the last
    frame's) or, before the screen is shown, the page's beside it. In the
    last, the active window is centred on the screen."""
    r = page.screen_rect()
    left, top, centre = int(r["x"]), int(r["y"]), r["x"] + r["width"] / 2
    last = frames[-1][1]
    screen, backdrop = last.at(left + 3, top + 3), last.at(left - 3, top + 3)
    _, _, bar_left, bar_right = active_bar(last)
    if abs((bar_left + bar_right) / 2 - centre) > 2:
        fail(f"{what}: the window is not centred on the screen: its title bar spans "
             f"{bar_left}-{bar_right}, the screen's centre is {centre}")
    for stamp, picture in frames:
        # (the frames before the page, a blank one's, are passed over)
        if picture.at(left - 3, top + 3) != backdrop:
            continue
        corner = picture.at(left + 3, top + 3)
        if corner not in (screen, backdrop):
            fail(f"{what}: {(stamp - frames[0][0]) * 1000:.0f} ms in, a window is drawn across "
                 f"the screen (its corner is {corner}, the screen's colour {screen})")


def frames_until(page, what, test, seconds=30):
    """The frames the page shows until `test` holds of one, that one last,
    each as the time it was shown and its Picture (whose file the next
    frame's is written over: `test` has it as it comes). (Read from the frames alone: a
    screenshot of the canvas would make the next frames the canvas's.)"""
    frames = []
    deadline = time.monotonic() + seconds
    while True:
        for stamp, png in page.frames():
            picture = Picture(saved(png, page.work))
            frames.append((stamp, picture))
            if test(picture):
                return frames
        if time.monotonic() > deadline:
            fail(f"the page never showed {what}")
        time.sleep(0.05)


def shown(page, lists, sounds):
    page.screencast()
    page.open()
    frames = frames_until(page, "an active window", Picture.title_bars)
    whole_from_the_first_frame(page, frames, "the options window")
    page.enter()
    frames = frames_until(page, "the game window",
                          lambda picture: "Game In progress" in page.titles(picture.path))
    whole_from_the_first_frame(page, frames, "the game window")


def spoken_word(page, wordlist, prefix=""):
    """The scrambled word the live region spells, and a word of the list made
    of its letters."""
    said = page.wait_for_spoken(prefix + r"Scrambled Word, ([a-z]{5}), ((?:[a-z], ){4}[a-z]), text box")
    word, letters = said.group(1), said.group(2).split(", ")
    if list(word) != letters:
        fail(f"the word '{word}' was spelled '{said.group(2)}'")
    answer = next((w for w in wordlist if made_of(w, word)), None)
    if not answer:
        fail(f"no word of the list is made of '{word}'")
    return answer


def speech(page, lists, sounds):
    page.wait_for_spoken(r"set options\. category, 4 letters, list", 30)
    page.down()
    page.wait_for_spoken(r"5 letters")
    page.enter()
    five = list_words(lists, 5)
    answer = spoken_word(page, five, r"Game In progress\. ")
    page.type("qqqqq")
    page.enter()
    page.wait_for_spoken(r"wrong\. Sorry\.  that's wrong\.  You have 2chances left\. OK, button")
    page.enter()
    page.wait_for_spoken(r"Game In progress\. .*")
    page.type(answer)
    page.enter()
    page.wait_for_spoken(r"correct\. .*that is correct.*OK, button")
    page.enter()
    # The next word, spoken as the game deals it, and answered.
    answer = spoken_word(page, five, r"(?:Game In progress\. )?")
    page.type(answer)
    page.enter()
    page.wait_for_spoken(r"correct\. .*that is correct.*OK, button")
    page.enter()
    # The clock's notices, as it runs down (the game has 30 seconds).
    page.wait_for_spoken(r"10 seconds left", 40)


GONE_LIST = "module.FS.unlink('/lists/4.dat');"
CASES = {"play": (play, None, None),
         "shown": (shown, None, None),
         "badlist": (badlist, GONE_LIST, None),
         "colours": (colours, GONE_LIST, {"prefers_color_scheme": "dark"}),
         "textsize": (textsize, None, None),
         "speech": (speech, None, None)}

if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        fail(f"usage: {sys.argv[0]} {'|'.join(CASES)} ZIP LISTS SOUNDS")
    run, before_start, media = CASES[sys.argv[1]]
    page = Page(sys.argv[2], before_start, record_audio=True, media=media,
                width=1280, height=1200, open=run is not shown)
    try:
        run(page, sys.argv[3], sys.argv[4])
        page.check_no_exceptions()
    finally:
        page.close()
    print(f"web_play {sys.argv[1]}: passed")
