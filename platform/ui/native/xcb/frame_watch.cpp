// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's word on the frame on X11 (_NET_FRAME_EXTENTS stated),
// seen in the events of Qt's own xcb connection.
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <utility>

namespace Native {

namespace {

using Xcb::Atom;
using Xcb::Connection;

}  // namespace

// Calls back when the window manager sets _NET_FRAME_EXTENTS on the window of the watched widget.
// The watch installs the filter in the application, which then passes it the native events, and
// removes it on destruction. The filter only observes: Qt still handles each event itself.
class FrameWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(std::function<const QWidget*()> watched, std::function<void()> onStated)
        : watched_(std::move(watched)), onStated_(std::move(onStated))
    {
        // Without an X connection the atom stays none, and the filter passes over every event.
        if (xcb_connection_t* connection = Connection()) {
            frameExtents_ = Atom(connection, "_NET_FRAME_EXTENTS");
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || frameExtents_ == XCB_ATOM_NONE) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masked off, 0x9C and 0x1C both
        // compare as the property event 0x1C.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
        const QWidget* widget = watched_();
        // The id is read anew for each event, as the widget's window may change; internalWinId,
        // unlike winId, doesn't create a window. A deleted property states no frame, so only a new
        // value counts.
        if (widget && changed->atom == frameExtents_ && changed->state == XCB_PROPERTY_NEW_VALUE &&
            changed->window == static_cast<xcb_window_t>(widget->internalWinId())) {
            onStated_();
        }
        return false;
    }

private:
    std::function<const QWidget*()> watched_;
    std::function<void()> onStated_;
    xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
};

FrameWatch::FrameWatch(std::function<const QWidget*()> watched, std::function<void()> onStated)
    : filter_(std::make_unique<Filter>(std::move(watched), std::move(onStated)))
{
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

FrameWatch::~FrameWatch()
{
    // Without an application there is nothing left to remove the filter from.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(filter_.get());
    }
}

}  // namespace Native
