// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT
  // Qt's loader from Qt 6.6 on, qtLoad(): the page's screen is a div, and
  // the program's entry function comes from its .js, which the page loads
  // first. Its settings are kept in window.moduleConfig, as Qt 6.4's loader
  // keeps its own, so that a test can add to them before the program starts.
  window.moduleConfig = {
    qt: {
      containerElements: [screenElement],
      fontDpi: fontDpi,
      entryFunction: window.zembra_dazod_entry,
      onLoaded: shown,
      onExit: function (exit) {
        end(exit.crashed ? 'The game stopped with an error.' : 'The game has ended.');
      },
    },
  };
  qtLoad(window.moduleConfig).catch(function (error) {
    end('The game could not be started here: ' + error.message);
  });
