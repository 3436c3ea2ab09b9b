// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "faults.h"

#include <QTimer>

namespace {

// Runs callbacks from Qt's event loop under guarded(): later() wraps a queued function, while
// GuardedFilter sends eventFilter() through the virtual filter(), which FunctionFilter answers
// with a stored function.
class FunctionFilter : public GuardedFilter {
public:
    FunctionFilter(Faults& faults, QObject* parent, Filter filter)
        : GuardedFilter(faults, parent)
        , m_filter(std::move(filter)) {}

protected:
    bool filter(QObject* watched, QEvent* event) override { return m_filter(watched, event); }

private:
    Filter m_filter;
};

} // namespace

void later(Faults& faults, const QObject* context, std::function<void()> handler) {
    QTimer::singleShot(0, context, Guarded(faults, std::move(handler)));
}

// Only a reference is kept, so `faults` must outlive the filter.
GuardedFilter::GuardedFilter(Faults& faults, QObject* parent)
    : QObject(parent)
    , m_faults(faults) {}

void GuardedFilter::watch(QObject* watched) {
    watched->installEventFilter(this);
}

bool GuardedFilter::eventFilter(QObject* watched, QEvent* event) {
    // After an exception guarded() returns bool(), which is false, so the event still goes on to
    // `watched`.
    return guarded(m_faults, [&] { return filter(watched, event); });
}

GuardedFilter* filterGuarded(Faults& faults, QObject* watched, Filter filter) {
    auto* object = new FunctionFilter(faults, watched, std::move(filter));
    object->watch(watched);
    return object;
}
