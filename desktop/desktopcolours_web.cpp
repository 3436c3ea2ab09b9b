// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser's colour choices, as the page's media queries report them:
// a dark style (prefers-color-scheme), and high contrast (prefers-contrast:
// more, or forced-colors: active, the system's high-contrast colours), now
// and whenever they change. Qt 6.4's wasm platform reads none of them.
#include "desktopcolours.h"

#include "faults.h"

#include <QCoreApplication>

#include <emscripten.h>

namespace {

// (JavaScript, which clang-format would take for C++)
// clang-format off
// Calls zd_colours_changed whenever one of the choices changes. The lists
// are kept on the module: a list nothing refers to may be collected, and
// its listener with it.
EM_JS(void, zd_colours_watch, (), {
    Module['zdColourQueries'] = ['(prefers-color-scheme: dark)', '(prefers-contrast: more)',
                                 '(forced-colors: active)'].map(query => {
        const list = matchMedia(query);
        list.addEventListener('change', () => Module['_zd_colours_changed']());
        return list;
    });
});

// The choices now, from those lists: 1 for a dark style, 2 for high contrast.
EM_JS(int, zd_colours_chosen, (), {
    const [dark, more, forced] = Module['zdColourQueries'].map(list => list.matches);
    return (dark ? 1 : 0) | (more || forced ? 2 : 0);
});
// clang-format on

class Follower : public QObject {
public:
    Follower(Faults& faults, QObject* parent)
        : QObject(parent)
        , m_faults(faults) {
        follower = this;
        zd_colours_watch();
        take();
    }
    ~Follower() override { follower = nullptr; }

    // The page calls between its own turns, even while a message waits in
    // its exec(): the palette changes on the event loop, under the guard.
    void changed() {
        later(m_faults, this, [this] { take(); });
    }

    static inline Follower* follower = nullptr;

private:
    void take() {
        const int chosen = zd_colours_chosen();
        m_chosen.follow((chosen & 1) != 0, (chosen & 2) != 0);
    }

    Faults& m_faults;
    colours::Chosen m_chosen;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zd_colours_changed() {
    if (Follower::follower)
        Follower::follower->changed();
}

void followDesktopColours(Faults& faults) {
    new Follower(faults, QCoreApplication::instance());
}
