// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/destroyed_window_watch.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <utility>

// Watches native X events for the destruction of the window that watched_ names at that moment,
// and calls onDestroyed_ for it. Every path returns false, so Qt still handles the event itself.
DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()> watched, std::function<void()> onDestroyed)
    : watched_(std::move(watched)), onDestroyed_(std::move(onDestroyed))
{
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client through SendEvent; masked off, such a notice
    // matches too.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Compared with the window's current id: Qt may have replaced an old one.
    const QWidget* widget = watched_();
    if (widget && widget->internalWinId() == destroyed->window) {
        onDestroyed_();
    }
    return false;
}
