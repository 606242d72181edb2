// SPDX-License-Identifier: GPL-3.0-or-later
// A window taken away by another client on X11, seen in the events of Qt's
// own xcb connection.
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace Native {

namespace {

using Xcb::Atom;
using Xcb::Connection;
using Xcb::ReplyPointer;

}  // namespace

// ICCCM's WM_STATE, which the window manager keeps on every window it
// manages: Normal or Iconic while the window is the client's, Withdrawn (or
// none) once it has been taken away.
constexpr std::uint32_t withdrawnState = 0;

class DestroyedWindowWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(std::function<const QWidget*()> watched, Gone gone, std::function<void()> onGone)
        : watched_(std::move(watched)), onGone_(std::move(onGone))
    {
        xcb_connection_t* connection = Connection();
        if (connection && gone == Gone::DestroyedOrWithdrawn) {
            wmState_ = Atom(connection, "WM_STATE");
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & ~0x80;
        // Compared with the window's current id: Qt may have replaced an old
        // one. A widget that Qt hid itself is no longer visible when the window
        // manager withdraws its window.
        const QWidget* widget = watched_();
        if (!widget || widget->internalWinId() == 0) {
            return false;
        }
        const auto id = static_cast<xcb_window_t>(widget->internalWinId());
        if (type == XCB_DESTROY_NOTIFY && static_cast<const xcb_destroy_notify_event_t*>(message)->window == id) {
            onGone_();
        } else if (type == XCB_PROPERTY_NOTIFY && wmState_ != XCB_ATOM_NONE) {
            const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
            if (changed->window == id && changed->atom == wmState_ && widget->isVisible() &&
                (changed->state == XCB_PROPERTY_DELETE || Withdrawn(id)) && Unmapped(id)) {
                onGone_();
            }
        }
        return false;
    }

private:
    // An unmap alone says nothing: window managers unmap the windows they
    // iconify, those of other desktops, and every window when they restart.
    [[nodiscard]] bool Withdrawn(xcb_window_t id) const
    {
        xcb_connection_t* connection = Connection();
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, wmState_, wmState_, 0, 2), nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return true;
        }
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) == withdrawnState;
    }

    // A window manager that ends marks its windows withdrawn too, but maps
    // them again for the next one (KWin); a withdrawn window is unmapped.
    [[nodiscard]] static bool Unmapped(xcb_window_t id)
    {
        xcb_connection_t* connection = Connection();
        const ReplyPointer<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr),
            &std::free);
        return !reply || reply->map_state == XCB_MAP_STATE_UNMAPPED;
    }

    std::function<const QWidget*()> watched_;
    std::function<void()> onGone_;
    xcb_atom_t wmState_ = XCB_ATOM_NONE;  // none: only a destroyed window is gone
};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()> watched, Gone gone,
                                           std::function<void()> onGone)
    : filter_(std::make_unique<Filter>(std::move(watched), gone, std::move(onGone)))
{
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(filter_.get());
    }
}

}  // namespace Native
