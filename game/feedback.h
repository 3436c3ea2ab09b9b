// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// What the game needs of the feedback services. The real ones live in
// feedback/; the tests script their own.

enum class MessageKind { Ok, YesNo };

// The button a message was answered with.
enum class MessageResult { Ok, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal message and returns once it is answered: Ok for an
    // OK-only message, Yes or No for a Yes-and-No one. The text is plain text.
    virtual MessageResult showMessage(std::u32string_view text, std::u32string_view title,
                                      MessageKind kind) = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays the named sound file to its end before returning. A sound that
    // cannot be played is silence, never an error.
    virtual void SoundCue(std::u32string_view fileName) = 0;
    // A game is starting and cues may follow: a service that is slow to
    // start begins now, without making the caller wait.
    virtual void prepare() {}
};
