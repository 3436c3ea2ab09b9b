// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "faults.h"

#include <QTimer>

namespace {

class GuardedFilter : public QObject {
public:
    GuardedFilter(Faults& faults, QObject* watched, Filter filter)
        : QObject(watched)
        , m_faults(faults)
        , m_filter(std::move(filter)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        return guarded(m_faults, [&] { return m_filter(watched, event); });
    }

private:
    Faults& m_faults;
    Filter m_filter;
};

} // namespace

void later(Faults& faults, const QObject* context, std::function<void()> handler) {
    QTimer::singleShot(0, context, Guarded(faults, std::move(handler)));
}

QObject* filterGuarded(Faults& faults, QObject* watched, Filter filter) {
    auto* object = new GuardedFilter(faults, watched, std::move(filter));
    watched->installEventFilter(object);
    return object;
}
