// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The browser's build: its tests run under node on the machine's own files
// (NODERAWFS), where nothing beyond the rows every platform has is ours to
// make: node's file system has no pipes or devices for a list to be.
#include "badlists.h"

std::vector<BadList> platformBadLists() {
    return {};
}

struct WithoutReadingAnyFile::Saved {};

WithoutReadingAnyFile::WithoutReadingAnyFile() = default;
WithoutReadingAnyFile::~WithoutReadingAnyFile() = default;
