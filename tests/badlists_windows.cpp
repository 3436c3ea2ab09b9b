// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The bad lists of Windows. A lists folder there holds no pipe or device
// file, so those rows are Linux's only.
#include "badlists.h"

#include <windows.h>

std::vector<BadList> platformBadLists() {
    return {
        // Another program that has the list open and shares it with no one
        // (an editor saving it, a virus scanner) keeps the game from reading it.
        {"held open", "cannot be opened",
         [](const ListFolder& lists) -> Placed {
             lists.write("cat\n");
             const QString name = QDir::toNativeSeparators(lists.file());
             HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(name.utf16()), GENERIC_READ,
                                       0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
             if (held == INVALID_HANDLE_VALUE)
                 return false;
             return std::shared_ptr<void>(held, CloseHandle);
         }},
    };
}

// A file held open with no sharing keeps out every user, administrators
// too: there is nothing to set aside.
struct WithoutReadingAnyFile::Saved {};

WithoutReadingAnyFile::WithoutReadingAnyFile() = default;
WithoutReadingAnyFile::~WithoutReadingAnyFile() = default;
