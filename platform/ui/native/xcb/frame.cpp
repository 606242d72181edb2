// SPDX-License-Identifier: GPL-3.0-or-later
// The frame on X11: the window manager's extents, asked for and read through
// Qt's own xcb connection, and the client area asked of it past Qt.
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace Native {

namespace {

using Xcb::Atom;
using Xcb::Connection;
using Xcb::ReplyPointer;

// Whether the window manager lists `atom` in _NET_SUPPORTED.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"),
                                                XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    const xcb_atom_t atom = Atom(connection, "_NET_FRAME_EXTENTS");
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(reply.get()));  // left, right, top, bottom
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

// X11 places a client area; its frame is the window manager's.
bool PlaceFrameInDevicePixels(const QWindow&, const QRect&)
{
    return false;
}

bool AskFrameExtents(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !Supported(connection, root, request)) {
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// ICCCM's WM_NORMAL_HINTS, as Qt sets them: the window's gravity says
// whether the position asked for is the client area's (static) or the
// frame's (north-west, the default).
constexpr std::uint32_t gravityGiven = 1U << 9;
constexpr int gravityField = 17;
constexpr std::uint32_t staticGravity = 10;

bool AskForClientArea(const QWindow& window, const QRect& client, const QMargins& frame)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_get_property_reply_t> hints(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0,
                                                gravityField + 1),
                               nullptr),
        &std::free);
    const bool complete = hints && hints->format == 32 && xcb_get_property_value_length(hints.get()) >= 4 * (gravityField + 1);
    const auto* fields = complete ? static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get())) : nullptr;
    const bool statically = fields && (fields[0] & gravityGiven) != 0 && fields[gravityField] == staticGravity;
    const QPoint at = statically ? client.topLeft() : client.topLeft() - QPoint(frame.left(), frame.top());
    const std::uint32_t values[] = {static_cast<std::uint32_t>(at.x()), static_cast<std::uint32_t>(at.y()),
                                    static_cast<std::uint32_t>(client.width()),
                                    static_cast<std::uint32_t>(client.height())};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
    return true;
}

bool FrameExtentsComeLater()
{
    return Connection() != nullptr;
}

bool AwaitFrameExtents(const QWindow& window)
{
    // Asked again until it is set, by replies only, so that no event is taken
    // from Qt. openbox and mutter answer within 2 ms, and within 18 ms with
    // the machine's cores twice over busy; a whole test suite beside them has
    // made it take over 100 ms. A window shown before the answer would show
    // a frame of another size first, so the wait is long: a window manager
    // that offers frames and stays silent costs this much of the start-up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    do {
        if (FrameExtents(window)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace Native
