// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The web floor: the page's own index.html and style.css with a bare
// emscripten program that fills the options window's lists and shows it,
// through emscripten's val as the page does, and nothing more: no game, no
// waits. What the page costs until its options window shows is measured
// against it (bench/web_load.py).
#include <emscripten/val.h>

#include <string>

using emscripten::val;

int main() {
    const val document = val::global("document");
    const auto fill = [&](const char* id, const char* unit, int first, int step, int count) {
        val list = document.call<val>("getElementById", std::string(id));
        for (int i = 0; i < count; ++i) {
            val option = document.call<val>("createElement", std::string("option"));
            option.set("textContent", std::to_string(first + step * i) + unit);
            list.call<void>("append", option);
        }
    };
    fill("cmbLength", " letters", 4, 1, 7);
    fill("cmbNumber", " words", 5, 5, 10);
    fill("CmbTime", " Seconds", 30, 30, 10);
    document.call<val>("getElementById", std::string("loading")).set("hidden", true);
    val window = document.call<val>("getElementById", std::string("form1"));
    window.set("hidden", false);
    document.call<val>("getElementById", std::string("cmbLength")).call<void>("focus");
    return 0;
}
