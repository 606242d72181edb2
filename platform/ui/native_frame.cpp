// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native_frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Finds the thickness of the window manager's frame in device pixels. NativeFrameMargins asks the
// X server first, over Qt's own connection, and falls back on Qt's logical margins times the scale
// factor when that yields nothing. The xcb replies come from malloc and belong to the caller, so
// each is held in a pointer that releases it with free.
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

bool ExtentsFromX11(const QWindow& window, QMargins& margins)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    // With only_if_exists set to 1 the server returns no atom instead of creating one; sizeof
    // counts the closing null, hence the - 1.
    const ReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // A property that is not set comes back as a reply of format 0, not as a null reply.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return false;
    }
    const auto* extents = static_cast<const quint32*>(xcb_get_property_value(reply.get()));  // left, right, top, bottom
    // QMargins takes left, top, right, bottom: extents 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
    margins = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                       static_cast<int>(extents[3]));
    return true;
}

}  // namespace

QMargins NativeFrameMargins(const QWindow& window)
{
    QMargins margins;
    if (ExtentsFromX11(window, margins)) {
        return margins;
    }
    const qreal ratio = window.devicePixelRatio();
    const QMargins logical = window.frameMargins();
    return {static_cast<int>(std::lround(logical.left() * ratio)), static_cast<int>(std::lround(logical.top() * ratio)),
            static_cast<int>(std::lround(logical.right() * ratio)), static_cast<int>(std::lround(logical.bottom() * ratio))};
}
