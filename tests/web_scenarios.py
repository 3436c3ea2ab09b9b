# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
"""The page's scenarios, each written once in a few verbs (start, press,
type, read the window, expect a message, expect the end) and played by
every browser's driver (web_chromium.py, web_firefox.py, web_webkit.py),
which reads the page's DOM. A driver is small: open(url), eval(expression)
(its value, as JSON), keys(names), click(id), and errors() (what the page
threw, as the browser reports it)."""

import array
import os
import subprocess
import wave

from web_lib import (RECORDER, SNAPSHOT, Site, answer_for, fail, list_words, made_of, matches,
                     wait_until)

OK, YES_NO = ["OK"], ["Yes", "No"]


class Player:
    """A player at the page of `site` in a driver's browser; `lists` and
    `sounds` are the source's folders of them, which the page ships."""

    def __init__(self, driver, site, lists, sounds):
        self.driver = driver
        self.site = site
        self.lists = lists
        self.sounds = sounds

    def start(self, url=None):
        self.driver.open(url or self.site.url)
        self.expect_window("set options")
        self.driver.eval(RECORDER)

    def now(self):
        """What the page shows (SNAPSHOT), or None while it loads."""
        return self.driver.eval(SNAPSHOT, transient=True)

    def wait(self, what, found, seconds=60):
        """Waits until found(snapshot) holds of what the page shows."""
        return wait_until(what, lambda: (lambda s: s and found(s) and s)(self.now()), seconds,
                          shown=self.now)

    def press(self, *keys):
        self.driver.keys(keys)

    def type(self, text):
        self.driver.keys(list(text))

    def expect_window(self, title, seconds=60):
        """Waits until the window titled `title` is shown, with no message
        over it; returns what the page shows."""
        return self.wait(f"showed the window '{title}'",
                         lambda s: s["window"] == title and not s["message"], seconds)

    def expect_message(self, title, text, buttons=OK, answer=("Enter",), seconds=60):
        """Waits for the message box titled `title` (a regular expression),
        its text matching `text`, with `buttons` and the first of them
        focused; answers it with the keys `answer`, or a click on the
        button of that id; waits until it is closed or another is shown.
        Returns what the page showed with the message open."""
        shown = self.wait(f"showed a message titled '{title}'",
                          lambda s: s["message"] and matches(title, s["message"]["title"]),
                          seconds)
        message = shown["message"]
        if not matches(text, message["text"]) or message["buttons"] != buttons:
            fail(f"the message '{message['title']}' says '{message['text']}' with the buttons "
                 f"{message['buttons']}; expected '{text}' with {buttons}")
        if shown["focus"] not in ("messageOk", "messageYes"):
            fail(f"with the message '{message['title']}' open the focus is on '{shown['focus']}'")
        if isinstance(answer, str):
            self.driver.click(answer)
        else:
            self.press(*answer)
        # (the next message may follow at once, in the same box)
        self.wait(f"closed the message '{message['title']}'", lambda s: s["message"] != message)
        return shown

    def expect_end(self):
        end = self.wait("showed that the game has ended", lambda s: s["ended"])
        if end["ended"] != "The game has ended. Play again" or end["window"] or \
                end["focus"] != "again":
            fail(f"at the end the page shows {end}")

    def play_again(self, answer):
        """Answers "Play again?" with the keys `answer` or a click on the
        button of that id."""
        self.expect_message(r"Play again\?", r"Do you want to play again\?", YES_NO, answer)

    def choose(self, options):
        """Chooses an entry of each list of the options window, as a player
        does with the keyboard: Tab to the list, then Up or Down."""
        for list_id, entry in options.items():
            for _ in range(8):
                if self.wait("showed the options", lambda s: s["window"])["focus"] == list_id:
                    break
                self.press("Tab")
            entries = self.driver.eval(
                f"[...document.getElementById('{list_id}').options].map(o => o.textContent)")
            shown = self.expect_window("set options")
            steps = entries.index(entry) - entries.index(shown["values"][list_id])
            self.press(*["ArrowDown" if steps > 0 else "ArrowUp"] * abs(steps))
            self.wait(f"chose '{entry}' in {list_id}", lambda s: s["values"][list_id] == entry)

    def scrambled(self):
        """The word the game window shows, once its turn waits for an
        answer: the focus on it, the answer box empty."""
        return self.wait("dealt a word", lambda s: s["window"] == "Game In progress" and not
                         s["message"] and s["focus"] == "txtScrambled" and
                         s["values"]["txtScrambled"] and not s["values"]["txtAnswer"]
                         )["values"]["txtScrambled"]

    def answer(self, typed, box=None):
        """Types `typed` from the scrambled word (its first letter jumps into
        the answer box, lowercase), checks the box then holds `box` (the
        typed word, by default), and presses Enter."""
        self.type(typed)
        box = box or typed
        self.wait(f"held '{box}' in the answer box",
                  lambda s: s["values"]["txtAnswer"] == box and s["focus"] == "txtAnswer")
        self.press("Enter")

    def answer_right(self, solved, goal):
        word = self.scrambled()
        self.answer(answer_for(word, list_words(self.lists, len(word))))
        shown = self.expect_message("correct", "that is correct")
        if f"Solved {solved} of {goal}" not in progress(shown):
            fail(f"after {solved} right answers the game window says '{progress(shown)}'")

    def win(self, goal=5):
        for solved in range(1, goal + 1):
            self.answer_right(solved, goal)
        report = time_report(self.expect_message("Done", r"good job!  you win!"))
        if report:
            self.expect_message("[Rr]esults", report)

    def recorded(self):
        return self.driver.eval("window.__zd")

    def check_no_errors(self):
        errors = self.driver.errors() + self.recorded()["errors"]
        if errors:
            fail(f"the page threw: {errors}")


def progress(shown):
    return next((t for t in shown["texts"] if t.startswith("Time left")), "")


def time_report(done):
    """The text of the report of the time left that follows the "Done" box
    (as `done` shows it), as a pattern; None for a game won with all five
    minutes left, which has none."""
    minutes, seconds = map(int, progress(done).split()[2].split(":"))
    if (minutes, seconds) == (5, 0):
        return None
    said = f"{minutes} minute" if seconds == 0 else f"{seconds} second"
    return f"[Yy]ou had.*{said}.* left\\.?"


def expect_kept(player, options):
    shown = player.expect_window("set options")
    kept = {key: shown["values"][key] for key in options}
    if kept != options or shown["focus"] != "cmbLength":
        fail(f"back at the options window the lists show {kept} (the focus on "
             f"'{shown['focus']}'), not the last choices {options}")


def expect_fresh_game(player, time_left, goal):
    shown = player.expect_window("Game In progress")
    if progress(shown) != f"Time left {time_left}    Solved 0 of {goal}":
        fail(f"a new game starts with '{progress(shown)}'")


# A won game of five-letter words, answered with the keyboard, to its
# reports; Y to "Play again?" brings the options window back with the
# choices kept.
def win(player):
    choices = {"cmbLength": "5 letters", "cmbNumber": "5 words", "CmbTime": "5 Minutes"}
    player.start()
    shown = player.expect_window("set options")
    for text in ("category", "Number Of Dazod", "Time Limit", "Start Game"):
        if text not in shown["texts"]:
            fail(f"the options window does not show '{text}': {shown['texts']}")
    player.choose(choices)
    player.press("Enter")
    expect_fresh_game(player, "5:00", 5)
    player.win()
    player.play_again(("y",))
    expect_kept(player, choices)
    player.check_no_errors()


# Wrong answers in a game of 30 seconds, which then runs out: the clock's
# notices as it runs down, the word shown made of the dealt letters, no word
# solved; N to "Play again?", the farewell, the page's end, and its link to
# another game.
def timeout(player):
    player.start()
    player.press("Enter")
    expect_fresh_game(player, "0:30", 5)
    letters = player.scrambled()
    for title, text in (("wrong", r"Sorry\.  that's wrong\.  You have 2chances left\."),
                        ("Wrong", r"Sorry\. that's wrong\.  You only have one chance left\.")):
        player.answer("qqqq")
        player.expect_message(title, text)
    shown = player.expect_message("Game Over", r"you lose!  You ran out of time\.  The correct "
                                  r"answer was:  [a-z]{4}!", seconds=180)
    word = shown["message"]["text"].split()[-1].rstrip("!")
    if not made_of(word, letters) or word not in list_words(player.lists, 4):
        fail(f"the word shown, '{word}', is no word of the list made of '{letters}'")
    player.expect_message("results", r"You were able to get 0word/s CORRECT>")
    player.play_again(("n",))
    player.expect_message("Thanks for Playing", r"Thanks for Playing Zembra Dazod\.  Visit \S+ "
                          r"for more great  games!")
    player.expect_end()
    notices = player.recorded()["notices"]
    if [n for n in notices if n] != ["10 seconds left", "5 seconds left"]:
        fail(f"as the clock ran down the live region was told {notices}")
    player.check_no_errors()
    player.press("Enter")
    player.expect_window("set options")


# Three wrong answers to one word: each box with its text (Escape, Space
# and Enter close them), the third showing the word, made of the dealt
# letters; the scrambled letters typed back cost no try; the next word is
# dealt and answered. The first letter typed jumps into the answer box in
# lowercase, Shift or not.
def wrong(player):
    player.start()
    player.choose({"cmbLength": "5 letters", "CmbTime": "3 Minutes"})
    player.press("Enter")
    letters = player.scrambled()
    five = list_words(player.lists, 5)
    player.answer("Qqqqq", box="qqqqq")
    player.expect_message("wrong", r"Sorry\.  that's wrong\.  You have 2chances left\.",
                          answer=("Escape",))
    if letters not in five:
        player.answer(letters)
        shown = player.wait("took the scrambled letters typed back", lambda s: s["message"] or (
            s["focus"] == "txtScrambled" and not s["values"]["txtAnswer"]))
        if shown["message"]:
            fail(f"the scrambled letters typed back were taken as an answer: {shown['message']}")
    player.answer("zzzzz")
    player.expect_message("Wrong", r"Sorry\. that's wrong\.  You only have one chance left\.",
                          answer=("Space",))
    player.answer("qqqqq")
    shown = player.expect_message("wrong", r"Sorry\.  that's wrong\.  The correct anser is "
                                  r"[a-z]{5}")
    word = shown["message"]["text"].split()[-1]
    if not made_of(word, letters) or word not in five:
        fail(f"the word shown, '{word}', is no word of the list made of '{letters}'")
    player.answer_right(1, 5)
    player.check_no_errors()


# Play again, with Yes and with No, each clicked: Yes gives the options
# window with the choices kept and a new game from there; No the farewell
# and the page's end, whose link opens the page anew.
def again(player):
    choices = {"cmbLength": "4 letters", "cmbNumber": "5 words", "CmbTime": "2 Minutes"}
    player.start()
    player.choose(choices)
    player.press("Enter")
    expect_fresh_game(player, "2:00", 5)
    player.win()
    player.play_again("messageYes")
    expect_kept(player, choices)
    player.press("Enter")
    expect_fresh_game(player, "2:00", 5)
    player.win()
    player.play_again("messageNo")
    player.expect_message("Thanks for Playing", r"Thanks for Playing Zembra Dazod\..*")
    player.expect_end()
    player.check_no_errors()
    player.driver.click("again")
    shown = player.expect_window("set options")
    if shown["values"]["CmbTime"] != "30 Seconds":
        fail(f"the page opened anew keeps the time limit '{shown['values']['CmbTime']}'")


# The lists the host cannot give: one it does not have, one it fails to
# send. Each is reported as the desktop reports a list, naming the page's
# lists/N.dat; no game starts, and the options window takes the next
# choice, whose list plays.
BAD_LISTS = {"lists/4.dat": 404, "lists/5.dat": 500}


def badlist(player):
    player.start()
    for length, cause in (("4", "the file does not exist"),
                          ("5", r"the file cannot be read \(the web host answered 500\)")):
        player.choose({"cmbLength": f"{length} letters"})
        player.press("Enter")
        player.expect_message("Word list", f'The word list "lists/{length}\\.dat" cannot be '
                              f"used: {cause}\\.")
        shown = player.expect_window("set options")
        if shown["focus"] != "cmbLength":
            fail(f"after the list's message the focus is on '{shown['focus']}'")
    player.choose({"cmbLength": "6 letters"})
    player.press("Enter")
    if len(player.scrambled()) != 6:
        fail("the 6-letter list did not play")
    player.check_no_errors()


# Every cue reaches the audio output, to its end: a wrong answer, five right
# ones and the win, then a game to the time-out. Each cue the page starts
# goes to the audio context's output, is the sound file's length, and ends
# once the context's clock, which runs as the output takes the sound, has
# run that long; and the sound server's sink (tests/sound_server.sh) plays
# them all. The cues are decoded before the first is played (one not yet
# fetched would be silence).
def cues(player):
    if not os.environ.get("ZD_SOUND_SERVER"):
        fail("the cues are heard at a sound server's sink: run this under "
             "tests/sound_server.sh run pulseaudio")
    subprocess.run([os.environ["ZD_SOUND_SERVER"], "start"], check=True)
    player.start()
    player.press("Enter")
    wait_until("decoded the four cues", lambda: player.recorded()["decoded"] == 4)
    player.scrambled()
    player.answer("qqqq")
    player.expect_message("wrong", r".*2chances left\.")
    player.win()
    player.play_again(("Enter",))
    player.expect_window("set options")
    player.press("Enter")
    player.expect_message("Game Over", r".*", seconds=180)
    player.expect_message("results", r".*")
    names = ["wrong.wav"] + ["bell.wav"] * 5 + ["win.wav", "timeup.wav"]
    sounds = {name: sound(os.path.join(player.sounds, name)) for name in set(names)}

    def played():
        started = player.recorded()["cues"]
        return len(started) == len(names) and all(c["ended"] is not None for c in started) \
            and started
    started = wait_until(f"played {len(names)} cues to their end", played,
                         shown=lambda: player.recorded()["cues"])
    for name, cue in zip(names, started):
        length = sounds[name][0]
        if abs(cue["duration"] - length) > 0.01 or not cue["output"]:
            fail(f"the page played {started}; the cues {names} last {sounds}, each to the output")
        # (the clock moves on by render quanta of 128 frames: 3 ms at 44.1 kHz)
        if cue["ended"] - cue["started"] < length - 0.003:
            fail(f"{name} ended after {cue['ended'] - cue['started']:.3f} s of the audio "
                 f"output's clock, before its {length:.3f} s were played")
    # What the sound server's sink played, all told: as much sound as the
    # cues hold (an underrun adds silence, not sound), none of it twice.
    with open(os.environ["ZD_SOUND_SINK"], "rb") as f:
        heard = loud_seconds(f.read(), 44100)
    held = sum(sounds[name][1] for name in names)
    if abs(heard - held) > 0.02 * held:
        fail(f"the sound server's sink played {heard:.3f} s of sound; the cues hold {held:.3f}")
    player.check_no_errors()


def sound(path):
    """A 16-bit mono WAV file's length and how long of it is sound, in
    seconds."""
    with wave.open(path) as w:
        return w.getnframes() / w.getframerate(), loud_seconds(w.readframes(w.getnframes()),
                                                                w.getframerate())


def loud_seconds(pcm, rate):
    """How long 16-bit mono samples are louder than silence (a tenth of a
    thousandth of full scale, which a browser's own rounding stays under)."""
    return sum(1 for v in array.array("h", pcm) if abs(v) >= 4) / rate


SCENARIOS = {"win": win, "timeout": timeout, "wrong": wrong, "again": again,
             "badlist": badlist, "cues": cues}
# What a scenario needs of the host beyond the page as it is.
HOST = {"badlist": BAD_LISTS}


def play(name, driver, ended, zip_path, lists, sounds):
    SCENARIOS[name](Player(driver, Site(ended, zip_path, HOST.get(name)), lists, sounds))
