// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"

#include "platform/ui/native/native.h"

#include <QStringList>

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
// display to connect to (X11's and Wayland's in their own words); any other
// failure is the platform's own (one that does not exist, for one).
bool NoDisplayWasFound()
{
    for (const QString& message : heldMessages) {
        if (message.contains(QLatin1String("could not connect to display")) ||
            message.contains(QLatin1String("Failed to create wl_display"))) {
            return true;
        }
    }
    return false;
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        EndWith(NoDisplayWasFound() ? "metalliche: no display to show the window on\n"
                                    : "metalliche: the window system's platform could not start\n");
    }
    heldMessages << qFormatLogMessage(type, context, message);
}

// Qt notes each text in a script that no installed face can shape, at every
// paste of one: the text is drawn as well as the faces allow, and nothing is
// wrong with the program.
bool IsFontNotice(const QString& message)
{
    return message.contains(QLatin1String("OpenType support missing for"));
}

// Qt says that the connection broke in a warning just before it exits: on X11
// the connection tells, on Wayland only the warning does.
void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool waylandLost = message.startsWith(QLatin1String("The Wayland connection broke"));
    if (type != QtDebugMsg && type != QtInfoMsg && (waylandLost || Native::DisplayConnectionLost())) {
        EndWith("metalliche: lost the connection to the display\n");
    }
    if (!IsFontNotice(message)) {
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
