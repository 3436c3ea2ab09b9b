// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include "wordlist.h"

// The page's word lists: lists/N.dat beside the page, fetched when a game
// needs one and then kept, named to the player as the page's address names
// them. The game waits for the fetch.
class PageLists : public ListSource {
public:
    std::u32string where(std::u32string_view file) const override;
    std::optional<std::u32string> read(std::u32string_view file, std::string& bytes) override;
};

// A list's bytes read as UTF-8 (the page's, as the browser decodes it: a
// byte that is no character reads as U+FFFD).
std::u32string decodeUtf8(std::string_view bytes);
