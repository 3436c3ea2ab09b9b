// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

// The bad lists of Linux and the other POSIX systems.
#include "badlists.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

std::vector<BadList> platformBadLists() {
    return {
        {"a pipe", "not a plain file",
         [](const ListFolder& lists) -> Placed {
             return mkfifo(QFile::encodeName(lists.file()).constData(), 0600) == 0;
         }},
        {"a device", "not a plain file",
         [](const ListFolder& lists) -> Placed { return QFile::link("/dev/zero", lists.file()); }},
        {"unreadable", "cannot be opened",
         [](const ListFolder& lists) -> Placed {
             lists.write("cat\n");
             return QFile::setPermissions(lists.file(), QFileDevice::WriteOwner);
         }},
    };
}

// Root reads any file: the thread sets aside the two capabilities that let
// it (they stay permitted and come back after).
struct WithoutReadingAnyFile::Saved {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    bool reduced = false;
};

WithoutReadingAnyFile::WithoutReadingAnyFile()
    : m_saved(std::make_unique<Saved>()) {
    if (syscall(SYS_capget, &m_saved->header, m_saved->data) != 0)
        return;
    __user_cap_data_struct reduced[2] = {m_saved->data[0], m_saved->data[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    m_saved->reduced = syscall(SYS_capset, &m_saved->header, reduced) == 0;
}

WithoutReadingAnyFile::~WithoutReadingAnyFile() {
    if (m_saved->reduced)
        syscall(SYS_capset, &m_saved->header, m_saved->data);
}
