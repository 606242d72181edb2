// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"

#include "platform/ui/native/native.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

// Qt may report a lost connection from two threads at once: one line, from the
// first; the other waits for the end.
[[noreturn]] void EndWith(const char* line)
{
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set()) {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    }
    Native::ReleaseStandardError(false);  // the line stands alone
    std::fputs(line, stderr);
    std::_Exit(1);
}

// Qt's platform plugins say before the fatal message whether they found no
// display to connect to; any other failure is the platform's own (one that
// does not exist, for one).
bool NoDisplayWasFound()
{
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(), Native::SaysNoDisplayFound);
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        EndWith(NoDisplayWasFound() ? "metalliche: no display to show the window on\n"
                                    : "metalliche: the window system's platform could not start\n");
    }
    heldMessages << qFormatLogMessage(type, context, message);
}

// Qt says that the connection broke in a warning just before it exits: on X11
// the connection tells, on Wayland only the warning does.
void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool lost = Native::SaysWaylandConnectionBroke(message) || Native::DisplayConnectionLost();
    if (type != QtDebugMsg && type != QtInfoMsg && lost) {
        EndWith("metalliche: lost the connection to the display\n");
    }
    // Nothing is wrong with the program when a script's text cannot be shaped.
    if (!Native::IsFontShapingNotice(message)) {
        qtHandler(type, context, message);
    }
}

}  // namespace

void BeginStartupMessages()
{
    Native::HoldStandardError();
    qtHandler = qInstallMessageHandler(HoldStartupMessage);
}

void EndStartupMessages()
{
    qInstallMessageHandler(WatchForLostDisplay);
    Native::ReleaseStandardError(true);
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
}
