// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// Windows.
#include "soundfixtures.h"

#include <string>
#include <windows.h>

// SDL writes the file straight through WriteFile, with no buffer of its own.
qsizetype heldBackBy(const QString&) {
    return 0;
}

// A DLL whose DllMain waits (hungmodule_windows.cpp): Windows runs it inside
// LoadLibrary, which does not return until it does, as with a module held up
// by a driver or a scanner. It waits for the event this makes.
HungModule::HungModule(const QString&)
    : m_path(QStringLiteral(ZD_HUNG_MODULE)) {
    const std::wstring name = L"zembra-dazod-hung-load-" + std::to_wstring(GetCurrentProcessId());
    m_release = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    m_made = m_release != nullptr;
}

// Lets the load go: DllMain returns, and the module, which has no entry
// point, is refused. Left waiting, it would hold the loader's lock at exit.
HungModule::~HungModule() {
    if (m_release) {
        SetEvent(m_release);
        CloseHandle(m_release);
    }
}
