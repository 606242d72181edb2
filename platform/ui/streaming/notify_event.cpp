// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/streaming/notify_event.h"

#include <utility>

namespace {

// Runs bound form methods in the calling thread and passes a std::exception that leaves one to a
// single handler shared by all events.
TNotifyEvent::ErrorHandler& CurrentErrorHandler()
{
    static TNotifyEvent::ErrorHandler handler;
    return handler;
}

}  // namespace

void TNotifyEvent::SetErrorHandler(ErrorHandler handler)
{
    CurrentErrorHandler() = std::move(handler);
}

void TNotifyEvent::Invoke(QObject* sender) const
{
    if (!IsAssigned()) {
        return;
    }
    try {
        method.invoke(receiver, Qt::DirectConnection, Q_ARG(QObject*, sender));
    } catch (const std::exception& error) {
        if (!CurrentErrorHandler()) {
            // With no handler set, the same exception goes on to Invoke's caller.
            throw;
        }
        CurrentErrorHandler()(error);
    }
}
