// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"

#include <QGuiApplication>
#include <QStringList>

#include <xcb/xcb.h>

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
bool X11ConnectionLost()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && X11ConnectionLost()) {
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
