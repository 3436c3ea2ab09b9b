// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

// Whether a recording of a sound server's sink holds a cue whole: both are
// 16-bit samples at the same rate, so a cue that reached the sink untouched
// is found in it sample for sample. Shared by the sound-server test and by
// the helper that checks what the Windows program played under Wine.

struct Hearing {
    bool found = false;     // any piece of the cue is in the recording
    qsizetype first = 0;    // the first of the cue's samples heard in order
    bool fromStart = false; // nothing but it, and silence, before it in the recording
    qsizetype end = 0;      // one past the last of them
    qsizetype samples = 0;  // the cue's length in samples
    qsizetype silence = 0;  // silent samples within it (the sink ran dry)

    // A sink that runs dry for a moment (an underrun: a small machine busy
    // with other work) plays silence in between, also within the cue's first
    // piece; up to a tenth of a second of it in all is allowed, more is a
    // gap.
    static constexpr qsizetype mostSilence = 44100 / 10;

    bool whole() const { return found && first == 0 && end == samples && silence <= mostSilence; }
    // As whole(), for a recording that may have begun in the middle of the
    // cue (its recorder joined the sink after the cue had begun): the cue
    // from the recording's first sample on counts.
    bool wholeSinceRecorded() const {
        return found && (first == 0 || fromStart) && end == samples && silence <= mostSilence;
    }
};

inline Hearing hearing(const QByteArray& recording, const QByteArray& pcm) {
    const auto* cue = reinterpret_cast<const qint16*>(pcm.constData());
    const auto* sink = reinterpret_cast<const qint16*>(recording.constData());
    Hearing h;
    h.samples = pcm.size() / 2;
    const qsizetype recorded = recording.size() / 2;
    // Where the cue is: the first piece of it (3 ms) found whole in the
    // recording, at a sample's bytes rather than across two.
    const qsizetype piece = std::min<qsizetype>(h.samples, 128);
    const auto find = [&](qsizetype from) {
        const QByteArray part = pcm.mid(2 * from, 2 * piece);
        qsizetype at = recording.indexOf(part);
        while (at >= 0 && at % 2 != 0)
            at = recording.indexOf(part, at + 1);
        return at;
    };
    qsizetype from = 0;
    qsizetype at = -1;
    while (from + piece <= h.samples && (at = find(from)) < 0)
        from += piece;
    if (at < 0)
        return h;
    h.found = true;
    // From there the cue, sample for sample, back to its first and on to its
    // last, counting the silence in between.
    at /= 2;
    h.first = from; // the cue's samples before this one are not yet found
    qsizetype back = at - 1;
    for (; h.first > 0 && back >= 0 && h.silence <= Hearing::mostSilence; --back) {
        if (sink[back] == cue[h.first - 1])
            --h.first;
        else if (sink[back] == 0)
            ++h.silence;
        else
            break;
    }
    h.fromStart = back < 0;
    h.end = from;
    for (; h.end < h.samples && at < recorded && h.silence <= Hearing::mostSilence; ++at) {
        if (sink[at] == cue[h.end])
            ++h.end;
        else if (sink[at] == 0)
            ++h.silence;
        else
            break;
    }
    return h;
}
