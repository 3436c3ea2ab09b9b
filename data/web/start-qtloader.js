// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT
  // Qt 6.4's loader, QtLoader(): the page's screen is a canvas, and the
  // loader fetches the program's .js itself.
  const qtLoader = QtLoader({
    canvasElements: [screenElement],
    showLoader: function (state) {
      status.textContent = state === 'Compiling' ? 'Starting the game…' : 'Loading the game…';
    },
    showError: function (text) {
      end('The game could not be started here: ' + text);
    },
    showExit: function (crashed) {
      end(crashed ? 'The game stopped with an error.' : 'The game has ended.');
    },
    showCanvas: shown,
  });
  qtLoader.setFontDpi(fontDpi);
  qtLoader.loadEmscriptenModule('zembra-dazod');
