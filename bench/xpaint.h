// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// The first frame the X server draws for a new client: every window made on
// the root gets a DAMAGE object as soon as the server announces it (before
// it can be mapped or drawn), and the first damage report on any of them is
// the first paint.

#include "probe.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <QtGlobal>

#include <cstdlib>

class FirstPaint {
public:
    FirstPaint() {
        m_x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_x))
            qFatal("cannot connect to the X server");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_x, &xcb_damage_id);
        if (!damage || !damage->present)
            qFatal("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_x, xcb_damage_query_version(m_x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x);
    }
    ~FirstPaint() { xcb_disconnect(m_x); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // Watches the windows made from now on; earlier ones are forgotten.
    void arm() {
        pump(0);
        m_armed = true;
        m_paint = 0;
    }
    // The moment of the first paint since arm(), waiting for it until the
    // deadline (CLOCK_MONOTONIC ns); 0 if none came.
    long long firstPaint(long long deadline) {
        while (!m_paint && monotonicNs() < deadline)
            pump(int((deadline - monotonicNs()) / 1'000'000) + 1);
        m_armed = false;
        return m_paint;
    }

private:
    void pump(int timeoutMs) {
        pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
        if (timeoutMs > 0 && ::poll(&fd, 1, timeoutMs) <= 0)
            return;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            const long long now = monotonicNs();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY && m_armed) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == m_root) {
                    xcb_damage_create(m_x, xcb_generate_id(m_x), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_x);
                }
            } else if (type == m_damageEvent && m_armed && !m_paint) {
                m_paint = now;
            }
            std::free(event);
        }
    }

    xcb_connection_t* m_x = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    bool m_armed = false;
    long long m_paint = 0;
};
