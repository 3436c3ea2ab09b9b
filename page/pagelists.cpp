// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "pagelists.h"

#include "dom.h"
#include "text.h"

#include <emscripten.h>

namespace {

std::string utf8(std::u32string_view text) {
    return dom::js(text).as<std::string>();
}

// clang-format off
// The list's length, or why there is none: -1 not found, -2 any other
// answer of the host (its status in *status), -3 no answer at all.
EM_ASYNC_JS(double, zd_fetch_list, (const char* name, int* status), {
    const list = await Module.zd.fetchList(UTF8ToString(name));
    if (list.bytes)
        return list.bytes.length;
    if (list.cause === 'missing')
        return -1;
    if (list.cause === 'network')
        return -3;
    HEAP32[status >> 2] = Number(list.cause.split(' ')[1]);
    return -2;
});
EM_JS(void, zd_take_list, (const char* name, char* into), {
    HEAPU8.set(Module.zd.lists[UTF8ToString(name)].bytes, into);
});
// clang-format on

} // namespace

std::u32string PageLists::where(std::u32string_view file) const {
    return U"lists/" + std::u32string(file);
}

std::optional<std::u32string> PageLists::read(std::u32string_view file, std::string& bytes) {
    const std::string name = utf8(file);
    int status = 0;
    const double length = zd_fetch_list(name.c_str(), &status);
    if (length == -1)
        return listcause::doesNotExist();
    if (length == -2)
        return listcause::cannotRead(U"the web host answered " + decimal(status));
    if (length < 0)
        return listcause::cannotRead(U"the web host does not answer");
    if (length > double(maxListBytes))
        return listcause::tooLarge();
    bytes.resize(std::size_t(length));
    zd_take_list(name.c_str(), bytes.data());
    return std::nullopt;
}

std::u32string decodeUtf8(std::string_view bytes) {
    const emscripten::val view(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    return dom::text(
        emscripten::val::global("TextDecoder").new_().call<emscripten::val>("decode", view));
}
