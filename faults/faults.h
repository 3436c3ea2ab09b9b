// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QEvent;

// Where an error that escaped a handler is reported, and whether the run is
// ending. app/ makes the one of the run and hands it to every part that gives
// Qt a handler; a test hands in its own.
class Faults {
public:
    virtual ~Faults() = default;
    // Shows `what` and ends the run. It returns, so that the handler that
    // failed can unwind to Qt's frames in order.
    virtual void report(const QString& what) = 0;
    // Whether the run is ending: from then on the rest of a handler that was
    // cut short runs to its end with no message and no sound.
    virtual bool ending() const = 0;
};

// Runs one handler. Qt calls a handler from its own frames, which are not
// built to be unwound: an exception thrown through them leaks what they hold
// and is undefined by Qt's rules. So no exception leaves a handler; an error
// thrown inside one is reported and the handler returns a default value while
// the program ends.
template <typename F> auto guarded(Faults& faults, F&& handler) noexcept -> decltype(handler()) {
    try {
        return handler();
    } catch (const std::exception& error) {
        faults.report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        faults.report(QStringLiteral("unknown error"));
    }
    return decltype(handler())();
}

// A handler that runs under the guard whatever calls it: what every handler
// the program gives Qt is wrapped in, through the functions below.
template <typename Handler> class Guarded {
public:
    Guarded(Faults& faults, Handler handler)
        : m_faults(&faults)
        , m_handler(std::move(handler)) {}

    // Takes as many of a signal's arguments as the handler takes, as Qt does
    // for a plain functor.
    template <typename... Args, typename = std::enable_if_t<std::is_invocable_v<Handler&, Args...>>>
    auto operator()(Args&&... args) {
        return guarded(*m_faults,
                       [&] { return std::invoke(m_handler, std::forward<Args>(args)...); });
    }

private:
    Faults* m_faults;
    Handler m_handler;
};

// QObject::connect for a handler of ours: `handler` runs under the guard, in
// `context`'s thread, and is disconnected when `context` goes.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Faults& faults, const Sender* sender, Signal signal,
                                       const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, Guarded<Handler>(faults, std::move(handler)));
}

// QTimer::singleShot for a handler of ours: `handler` runs under the guard
// once the event loop is next idle, unless `context` has gone by then.
void later(Faults& faults, const QObject* context, std::function<void()> handler);

// An event filter of ours: filter() runs under the guard, an error taking no
// event. watch() installs it on an object.
class GuardedFilter : public QObject {
public:
    GuardedFilter(Faults& faults, QObject* parent);

    void watch(QObject* watched);
    bool eventFilter(QObject* watched, QEvent* event) final;

protected:
    // True when it takes the event, so that `watched` does not see it.
    virtual bool filter(QObject* watched, QEvent* event) = 0;
    Faults& faults() const { return m_faults; }

private:
    Faults& m_faults;
};

using Filter = std::function<bool(QObject* watched, QEvent* event)>;

// QObject::installEventFilter for a filter of ours in one function: it runs
// under the guard for as long as `watched` lives. Returns the filter's
// object, a child of `watched`.
GuardedFilter* filterGuarded(Faults& faults, QObject* watched, Filter filter);
