// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "dom.h"

#include <emscripten.h>

#include <map>
#include <utility>
#include <vector>

namespace dom {
namespace {

// Every handler the page may call, by the number glue.js knows it by.
std::vector<Handler>& handlers() {
    static std::vector<Handler> all;
    return all;
}

std::map<int, std::function<void()>>& timers() {
    static std::map<int, std::function<void()>> all;
    return all;
}

// clang-format off
EM_JS(void, zd_listen, (int id, emscripten::EM_VAL target, const char* type), {
    Module.zd.listen(Emval.toValue(target), UTF8ToString(type), id);
});
EM_JS(int, zd_after, (int milliseconds), {
    return Module.zd.after(milliseconds);
});
EM_JS(void, zd_cancel, (int timer), {
    clearTimeout(timer);
});
EM_JS(void, zd_handled, (), {
    Module.zd.handled();
});
// clang-format on

} // namespace

val byId(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

val js(std::u32string_view text) {
    // wchar_t is 32 bits here: embind reads a std::wstring as UTF-32.
    return val(std::wstring(text.begin(), text.end()));
}

std::u32string text(const val& string) {
    const std::wstring w = string.as<std::wstring>();
    return std::u32string(w.begin(), w.end());
}

void setText(val element, std::u32string_view text) {
    element.set("textContent", js(text));
}

void on(const val& target, const char* type, Handler handler) {
    handlers().push_back(std::move(handler));
    zd_listen(int(handlers().size() - 1), target.as_handle(), type);
}

int after(int milliseconds, std::function<void()> handler) {
    const int timer = zd_after(milliseconds);
    timers()[timer] = std::move(handler);
    return timer;
}

void cancel(int timer) {
    zd_cancel(timer);
    timers().erase(timer);
}

double now() {
    return emscripten_get_now();
}

} // namespace dom

// What glue.js calls, one event at a time: a handler of on() (the event is
// glue.js's current one), or a timer of after() that came due.
extern "C" EMSCRIPTEN_KEEPALIVE void zd_event(int id) {
    dom::handlers()[std::size_t(id)](emscripten::val::module_property("zd")["event"]);
    dom::zd_handled();
}

extern "C" EMSCRIPTEN_KEEPALIVE void zd_timer(int timer) {
    auto& all = dom::timers();
    if (auto found = all.find(timer); found != all.end()) {
        auto handler = std::move(found->second);
        all.erase(found);
        handler();
    }
    dom::zd_handled();
}
