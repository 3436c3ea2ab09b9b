// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

// An integer of a fixed width whose arithmetic never wraps: any assignment or
// step that leaves the range of T throws std::overflow_error. The game's
// counters (goal, solved, chances, timeLeft, ...) are of this kind so that a
// logic slip shows up as an error instead of a silently wrong score.
template <typename T> class Checked {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 2, "small integer counters only");

public:
    constexpr Checked() = default;
    template <typename U>
    constexpr Checked(U value)
        : m_value(narrow(value)) {}

    constexpr operator T() const { return m_value; }

    template <typename U> constexpr Checked& operator+=(U delta) { return step(delta, +1); }
    template <typename U> constexpr Checked& operator-=(U delta) { return step(delta, -1); }
    constexpr Checked& operator++() { return step(1, +1); }
    constexpr Checked& operator--() { return step(1, -1); }

private:
    template <typename U> static constexpr T narrow(U value) {
        static_assert(std::is_integral_v<U>);
        if (!std::in_range<T>(value))
            throw std::overflow_error("counter out of range");
        return static_cast<T>(value);
    }

    template <typename U> constexpr Checked& step(U delta, int sign) {
        // A 16-bit value plus or minus any int fits in long long.
        static_assert(std::is_integral_v<U> && sizeof(U) <= sizeof(int));
        m_value = narrow(static_cast<long long>(m_value) + sign * static_cast<long long>(delta));
        return *this;
    }

    T m_value{};
};
