// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "dom.h"
#include "feedback.h"
#include "options.h"
#include "random.h"

using emscripten::val;

namespace page {
namespace {

void fill(const val& list, const std::vector<std::u32string>& entries) {
    const val document = val::global("document");
    for (const std::u32string& entry : entries) {
        val option = document.call<val>("createElement", std::string("option"));
        dom::setText(option, entry);
        list.call<void>("append", option);
    }
}

} // namespace

form1::form1(RandomSource& random, StartGame start, MessageService& messages)
    : m_random(random)
    , m_start(std::move(start))
    , m_messages(messages)
    , m_window(dom::byId("form1"))
    , cmbLength(dom::byId("cmbLength"))
    , cmbNumber(dom::byId("cmbNumber"))
    , CmbTime(dom::byId("CmbTime")) {
    // Start Game is the form's submit button: a click, or Enter in the
    // form, submits it; glue.js stops the browser's own submission.
    dom::on(dom::byId("options"), "submit", [this](const val&) { cmdStart_Click(); });
    // Enter on a <select> submits no form: the window's default button
    // takes it, as on the desktop.
    dom::on(m_window, "keydown", [this](const val& event) {
        if (event["key"].as<std::string>() == "Enter" &&
            event["target"]["tagName"].as<std::string>() == "SELECT") {
            event.call<void>("preventDefault");
            cmdStart_Click();
        }
    });
    dom::on(dom::byId("closeOptions"), "click", [this](const val&) { Form_Unload(); });
    Form_Load();
}

void form1::Form_Load() {
    // Seeded from the clock once the window loads, before any game; each
    // deal reseeds again before it draws.
    m_random.reseed();
    fill(cmbLength, options::categoryEntries());
    fill(cmbNumber, options::numberEntries());
    fill(CmbTime, options::timeEntries());
    CmbTime.set("selectedIndex", 0);
    cmbLength.set("selectedIndex", 0);
    cmbNumber.set("selectedIndex", 0);
}

void form1::cmdStart_Click() {
    const auto error =
        m_start(cmbLength["selectedIndex"].as<int>(), cmbNumber["selectedIndex"].as<int>(),
                CmbTime["selectedIndex"].as<int>());
    if (error)
        m_messages.showMessage(error->message(), U"Word list", MessageKind::Ok);
}

void form1::showOptions() {
    m_window.set("hidden", false);
    cmbLength.call<void>("focus");
}

void form1::hideOptions() {
    m_window.set("hidden", true);
}

// The page's run ends with its windows: the page then says so and offers
// another game (index.html).
void form1::endProgram() {
    dom::byId("form1").set("hidden", true);
    dom::byId("Form2").set("hidden", true);
    dom::byId("ended").set("hidden", false);
    dom::byId("again").call<void>("focus");
}

void form1::Form_Unload() {
    endProgram();
}

} // namespace page
