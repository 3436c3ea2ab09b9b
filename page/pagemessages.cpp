// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "pagemessages.h"

#include "cuemargin.h"
#include "dom.h"

#include <emscripten.h>

using emscripten::val;

namespace {

// clang-format off
EM_ASYNC_JS(int, zd_ask, (), {
    return await Module.zd.ask();
});
EM_ASYNC_JS(void, zd_cue, (const char* name, int margin), {
    await Module.zd.cue(UTF8ToString(name), margin);
});
// clang-format on

// Yes's answer as glue.js reads it from the button's data-answer.
constexpr int yesAnswer = 6;

} // namespace

PageMessages::PageMessages() {
    val::module_property("zd").call<void>("messageBox", dom::byId("message"));
}

MessageResult PageMessages::showMessage(std::u32string_view text, std::u32string_view title,
                                        MessageKind kind) {
    const bool question = kind == MessageKind::YesNo;
    val dialog = dom::byId("message");
    dom::setText(dom::byId("messageTitle"), title);
    dom::setText(dom::byId("messageText"), text);
    dom::byId("messageOk").set("hidden", question);
    dom::byId("messageYes").set("hidden", !question);
    dom::byId("messageNo").set("hidden", !question);
    dialog["dataset"].set("question", question ? "yes" : "no");
    const val before = val::global("document")["activeElement"];
    dialog.call<void>("showModal");
    dom::byId(question ? "messageYes" : "messageOk").call<void>("focus");
    const int answer = zd_ask();
    dialog.call<void>("close");
    if (!before.isNull() && !before.isUndefined())
        before.call<void>("focus");
    if (!question)
        return MessageResult::Ok;
    return answer == yesAnswer ? MessageResult::Yes : MessageResult::No;
}

PageSound::PageSound() {
    // The first key or touch anywhere starts the sound: glue.js makes its
    // audio context then, in the gesture itself, as browsers ask.
    val names = val::array();
    for (const char* name : {"bell.wav", "wrong.wav", "win.wav", "timeup.wav"})
        names.call<void>("push", std::string(name));
    val::module_property("zd").call<void>("startAudioOnGesture", names);
}

void PageSound::SoundCue(std::u32string_view fileName) {
    const std::string name = dom::js(fileName).as<std::string>();
    zd_cue(name.c_str(), int(cue::cueMargin.count()));
}
