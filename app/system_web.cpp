// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: a page, built with emscripten.
#include "system.h"

#include "faults.h"

#include <QPointer>

#include <cstdlib>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace sys {

// Qt's own, its wasm platform: the only one a page has.
QByteArray preferredPlatforms() {
    return {};
}

// Qt's wasm platform opens on every page, and says nothing of others.
bool aboutFailedPlatform(const QString&) {
    return false;
}

QString describePlatform(const QString& platform, const QStringList&) {
    return platform;
}

// The lists are packed with the page as the game ships them.
QByteArray listCharset() {
    return QByteArrayLiteral("UTF-8");
}

// Nothing sends a page a signal; the page simply goes when it is closed.
std::unique_ptr<EndOrders> watchEndOrders(Faults&, QObject&, std::function<void(int)>) {
    return nullptr;
}

void endBySignal(int signal) {
    std::_Exit(128 + signal);
}

// Qt's wasm platform draws a window on the page's canvas, which the browser
// shows once its animation frame's callbacks are done. The handler waits
// for the frame's end and then for the browser's next turn: Qt's event
// loop, woken from one of those callbacks, would run it there, and hold the
// frame back meanwhile.
void afterFrame(Faults& faults, const QObject& context, std::function<void()> handler) {
    struct Waiting {
        Faults& faults;
        QPointer<const QObject> context;
        std::function<void()> handler;
    };
    emscripten_request_animation_frame(
        [](double, void* data) -> EM_BOOL {
            emscripten_async_call(
                [](void* data) {
                    const std::unique_ptr<Waiting> waiting(static_cast<Waiting*>(data));
                    if (waiting->context)
                        later(waiting->faults, waiting->context, std::move(waiting->handler));
                },
                data, 0);
            return EM_FALSE;
        },
        new Waiting{faults, &context, std::move(handler)});
}

} // namespace sys
