// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Faults;
class QObject;

// What differs between the platforms the program runs on. Each has a file of
// its own (system_posix.cpp, system_windows.cpp), which
// CMake chooses.
namespace sys {

// The Qt platforms to try in turn where the player has not set
// QT_QPA_PLATFORM, as QT_QPA_PLATFORM would name them; empty for Qt's own
// choice.
QByteArray preferredPlatforms();

// Whether a note Qt logged while the display opened says that one of the
// platforms tried could not be opened: of no interest once another one has.
// (Qt's own notes of the "qt.qpa.plugin" category are that on every
// platform.)
bool aboutFailedPlatform(const QString& note);

// The platform `platform` (as QT_QPA_PLATFORM names it) as a player is told
// of it when no platform opened: what it is and where it looked, with what
// Qt's `notes` while opening say it lacked.
QString describePlatform(const QString& platform, const QStringList& notes);

// The character set of the word lists, which are 8-bit text in the system's
// own encoding, as a name QStringDecoder understands.
QByteArray listCharset();

// Orders from outside the program to end its run: what the platform sends a
// program that is to end in order, as opposed to being killed. Each comes to
// `ended` on the window thread, with the number of the signal it was, or 0.
// The orders are watched until the returned object goes.
class EndOrders {
public:
    virtual ~EndOrders() = default;
};
std::unique_ptr<EndOrders> watchEndOrders(Faults& faults, QObject& context,
                                          std::function<void(int signal)> ended);

// Ends the process by `signal`, with its default action, so that whoever
// started the program sees it end by that signal: the last step of a run
// that a signal ended.
[[noreturn]] void endBySignal(int signal);

} // namespace sys
