// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"

#include "platform/ui/native/native.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

[[noreturn]] void EndWith(const char* line)
{
    std::fputs(line, stderr);
    std::_Exit(1);
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        EndWith("metalliche: no display to show the window on\n");
    }
    heldMessages << qFormatLogMessage(type, context, message);
}

// Qt says that the connection broke in a warning just before it exits.
void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && Native::DisplayConnectionLost()) {
        EndWith("metalliche: lost the connection to the display\n");
    }
    qtHandler(type, context, message);
}

}  // namespace

void BeginStartupMessages()
{
    qtHandler = qInstallMessageHandler(HoldStartupMessage);
}

void EndStartupMessages()
{
    qInstallMessageHandler(WatchForLostDisplay);
    for (const QString& message : heldMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldMessages.clear();
}
