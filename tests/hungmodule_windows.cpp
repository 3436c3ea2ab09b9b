// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// A sound module whose load hangs, for test_sound: its DllMain waits for the
// test to set the event named after the process.
#include <string>
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        const std::wstring name =
            L"zembra-dazod-hung-load-" + std::to_wstring(GetCurrentProcessId());
        if (HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, name.c_str())) {
            WaitForSingleObject(release, INFINITE);
            CloseHandle(release);
        }
    }
    return TRUE;
}
