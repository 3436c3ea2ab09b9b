// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT
// What the page's C++ cannot do itself: hold the page's events while the
// game waits, and wait (a message box's answer, a cue's end, a list's
// bytes) where C++ waits through Asyncify. Glue only: every rule is the
// game's, every element the front end's.
Module.zd = {
  // The game's one thread: while a handler runs or waits, later events are
  // held and handled after it, in order. An event handled in the middle of
  // another's wait would re-enter the program.
  depth: 0,
  held: [],
  event: null,
  listen(target, type, id) {
    target.addEventListener(type, (event) => {
      // What the game takes over must not have its usual effect too, even
      // when it is handled later.
      if (Module.zd.takes(event))
        event.preventDefault();
      Module.zd.send(() => { Module.zd.event = event; Module._zd_event(id); });
    });
  },
  takes(event) {
    return event.type === 'submit' || (event.type === 'beforeinput' && event.cancelable &&
                                       event.target.dataset.locked !== undefined);
  },
  after(milliseconds) {
    const timer = setTimeout(() => Module.zd.send(() => Module._zd_timer(timer)), milliseconds);
    return timer;
  },
  send(call) {
    if (Module.zd.depth > 0) {
      Module.zd.held.push(call);
      return;
    }
    Module.zd.depth++;
    call();
  },
  // The end of a handler, called by the program once it has returned (not
  // when it only paused to wait).
  handled() {
    Module.zd.depth--;
    if (Module.zd.held.length)
      setTimeout(() => { if (Module.zd.depth === 0 && Module.zd.held.length) Module.zd.send(Module.zd.held.shift()); });
  },

  // The message box: ask() is resolved with the number of the button that
  // answers it (data-answer: OK 1, Yes 6, No 7). Its buttons, Y and N and
  // Escape answer here, not through the game's handlers, which are held
  // while the game waits for the answer.
  answer: null,
  ask() {
    return new Promise((resolve) => { Module.zd.answer = resolve; });
  },
  reply(value) {
    const answer = Module.zd.answer;
    Module.zd.answer = null;
    if (answer)
      answer(value);
  },
  messageBox(dialog) {
    const question = () => dialog.dataset.question === 'yes';
    dialog.addEventListener('click', (event) => {
      const answer = event.target.closest('button[data-answer]');
      if (answer)
        Module.zd.reply(Number(answer.dataset.answer));
    });
    dialog.addEventListener('keydown', (event) => {
      const key = event.key.toLowerCase();
      if (question() && (key === 'y' || key === 'n')) {
        event.preventDefault();
        Module.zd.reply(key === 'y' ? 6 : 7);
      }
    });
    // Escape: an OK message closes as with OK; a question stays open.
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      if (!question())
        Module.zd.reply(1);
    });
  },

  // The cues, through Web Audio: browsers start a page's sound only after a
  // key or a click, so the context is made then, and the cues are fetched
  // and decoded once, then kept.
  audio: null,
  cues: {},
  startAudioOnGesture(names) {
    const start = () => {
      document.removeEventListener('keydown', start, true);
      document.removeEventListener('pointerdown', start, true);
      Module.zd.startAudio(names);
    };
    document.addEventListener('keydown', start, true);
    document.addEventListener('pointerdown', start, true);
  },
  startAudio(names) {
    if (Module.zd.audio)
      return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
      return;
    const audio = new Context();
    Module.zd.audio = audio;
    audio.resume().catch(() => {});
    for (const name of names)
      fetch('sounds/' + name)
        .then((response) => response.ok ? response.arrayBuffer() : Promise.reject())
        .then((bytes) => new Promise((resolve, reject) => audio.decodeAudioData(bytes, resolve, reject)))
        .then((buffer) => { Module.zd.cues[name] = buffer; })
        .catch(() => {});
  },
  // Plays a cue to its end, or gives up after its length and `margin`: a
  // cue never holds the game longer. A cue not yet ready is silence.
  cue(name, margin) {
    const audio = Module.zd.audio, buffer = Module.zd.cues[name];
    if (!audio || !buffer || audio.state !== 'running')
      return Promise.resolve();
    return new Promise((resolve) => {
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      const timer = setTimeout(resolve, buffer.duration * 1000 + margin);
      source.onended = () => { clearTimeout(timer); resolve(); };
      source.start();
    });
  },

  // The word lists: fetched when a game needs one, then kept.
  lists: {},
  fetchList(name) {
    if (Module.zd.lists[name])
      return Promise.resolve(Module.zd.lists[name]);
    return fetch('lists/' + name)
      .then((response) => {
        if (!response.ok)
          return { cause: response.status === 404 ? 'missing' : 'status ' + response.status };
        return response.arrayBuffer().then((bytes) => ({ bytes: new Uint8Array(bytes) }));
      }, () => ({ cause: 'network' }))
      .then((list) => {
        if (list.bytes)
          Module.zd.lists[name] = list;
        return list;
      });
  },
};

// After a first visit the page plays offline (sw.js).
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch(() => {});
