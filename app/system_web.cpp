// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser: a page, built with emscripten.
#include "system.h"

#include <cstdlib>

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

} // namespace sys
