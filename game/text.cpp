// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#include "text.h"

// Builds the game's texts from numbers and bytes: withNumber fills a pattern through decimal,
// which widens its digits through fromLatin1.
std::u32string decimal(int value) {
    return fromLatin1(std::to_string(value));
}

std::u32string withNumber(std::u32string_view pattern, int value) {
    std::u32string text(pattern);
    if (const auto at = text.find(U"%1"); at != std::u32string::npos)
        text.replace(at, 2, decimal(value));
    return text;
}

std::u32string fromLatin1(std::string_view bytes) {
    std::u32string text(bytes.size(), U'\0');
    // Without the unsigned step, a signed char holding 0xE9 would widen to 0xFFFFFFE9, not 0xE9.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = static_cast<unsigned char>(bytes[i]);
    return text;
}
