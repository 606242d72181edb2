// SPDX-License-Identifier: GPL-3.0-or-later
// The window system facts on X11, read through Qt's own xcb connection.
#include "platform/ui/native/native.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace Native {

namespace {

// Reads a window's frame margins and the connection's health through the xcb connection that Qt
// holds, and watches Qt's incoming X events for the loss of one widget's window. Without an
// application object, or with one that is not on X11, Connection() gives null, and the two queries
// answer with no margins and with false. The watch hangs its filter on the application object,
// which must therefore exist first.
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 1 asks for the atom only if it exists already, so an unknown name gives NONE. The length
    // leaves out the terminating NUL: 19 - 1 = 18.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four 32-bit numbers are 16 bytes. A window without the property answers with format 0, and
    // so gives no margins.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(reply.get()));  // left, right, top, bottom
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 gives
    // top 30 and right 2.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

class DestroyedWindowWatch::Filter : public QAbstractNativeEventFilter {
public:
    Filter(std::function<const QWidget*()> watched, Gone gone, std::function<void()> onGone)
        : watched_(std::move(watched)), gone_(gone), onGone_(std::move(onGone))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent with SendEvent; cleared, 0x91 becomes
        // 0x11, the same DestroyNotify as the server's own.
        const int type = event->response_type & ~0x80;
        xcb_window_t window = XCB_NONE;
        if (type == XCB_DESTROY_NOTIFY) {
            window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
        } else if (type == XCB_UNMAP_NOTIFY && gone_ == Gone::DestroyedOrUnmapped) {
            window = static_cast<const xcb_unmap_notify_event_t*>(message)->window;
        }
        // Compared with the window's current id: Qt may have replaced an old
        // one. A widget that Qt hid itself is no longer visible when its window's
        // unmapping is reported.
        const QWidget* widget = watched_();
        // internalWinId() is 0 for a widget without a native window and, unlike winId(), does not
        // create one.
        if (window != XCB_NONE && widget && widget->internalWinId() == window &&
            (type == XCB_DESTROY_NOTIFY || widget->isVisible())) {
            onGone_();
        }
        // Qt still handles the event itself, also after the callback has run.
        return false;
    }

private:
    std::function<const QWidget*()> watched_;
    Gone gone_;
    std::function<void()> onGone_;
};

DestroyedWindowWatch::DestroyedWindowWatch(std::function<const QWidget*()> watched, Gone gone,
                                           std::function<void()> onGone)
    : filter_(std::make_unique<Filter>(std::move(watched), gone, std::move(onGone)))
{
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    // The application does not own the filter, so it must forget it before filter_ is freed; there
    // is nothing to remove once the application is gone.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(filter_.get());
    }
}

bool DisplayConnectionLost()
{
    xcb_connection_t* connection = Connection();
    return connection && xcb_connection_has_error(connection) != 0;
}

}  // namespace Native
