// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_watch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace {

// Finds a program's first meaningful frame by following X events on a single connection. OnX11
// listens on the root window before it spawns the program, attaches a damage object to a client
// window once it is reparented, and at a damage notice has ShowsContent fetch the pixels. The
// first notice that finds two colours stops the clock. ShowsContent waits for a server reply, so
// that round trip is part of the measured time.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Two colours or more. `area` is the window's geometry in its parent.
bool ShowsContent(xcb_connection_t* connection, xcb_drawable_t window, const xcb_rectangle_t& area)
{
    const Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, area.width, area.height, ~0U),
                            nullptr),
        &std::free);
    // The loop below reads four bytes per pixel, so shallower images are turned away. A failed
    // fetch, as for a window already gone, counts as no content.
    if (!image || image->depth < 24) {
        return false;
    }
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(image.get())) / 4;
    const std::uint8_t* bytes = xcb_get_image_data(image.get());
    std::uint32_t first = 0;
    std::memcpy(&first, bytes, 4);
    for (std::size_t i = 1; i < length; ++i) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes + 4 * i, 4);
        // The top byte is not colour at depth 24, so it is masked out: 0xFF000000 and 0x00000000
        // are both black and count as one colour.
        if ((pixel & 0xFFFFFF) != (first & 0xFFFFFF)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Clock::duration> OnX11(char* const* argv, pid_t& program, FirstDamage* first)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_query_extension_reply_t* damage =
        xcb_connection_has_error(connection) ? nullptr : xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("first_frame: no X display with the DAMAGE extension\n", stderr);
        std::exit(2);
    }
    // DAMAGE requires a client to negotiate the version before its other requests; the reply
    // itself is not needed.
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    program = Spawn(argv);
    std::optional<Clock::duration> seen;
    std::set<xcb_window_t> watched;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (program != 0 && !seen && Clock::now() - start < patience) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit marks an event sent by another client; clearing it leaves the plain
            // event code.
            const int type = event->response_type & ~0x80;
            if (type == XCB_REPARENT_NOTIFY) {
                // The window manager frames a client's top-level window.
                const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                // The insertion fails for a window already watched, so a second reparenting does
                // not create a second damage object.
                if (reparent->event == root && !reparent->override_redirect &&
                    watched.insert(reparent->window).second) {
                    xcb_damage_create(connection, xcb_generate_id(connection), reparent->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && !seen) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const bool content = ShowsContent(connection, notify->drawable, notify->geometry);
                if (content) {
                    seen = Clock::now() - start;
                }
                if (first && !first->seen) {
                    *first = {true, content, notify->drawable, notify->geometry.width, notify->geometry.height};
                }
                // At the NON_EMPTY level the server reports when the damaged region stops being
                // empty. Emptying it here rearms the report; without this, a blank first frame
                // would be the last one heard of.
                xcb_damage_subtract(connection, notify->damage, XCB_NONE, XCB_NONE);
                xcb_flush(connection);
            }
            std::free(event);
        }
        if (!seen) {
            // Wakes for new events, or after 20 ms so that the time limit is checked on a quiet
            // display too.
            poll(&wait, 1, 20);
        }
    }
    if (seen && first) {
        usleep(300000);  // settled by then
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, first->window), nullptr), &std::free);
        // If the window has gone by now there is no geometry, and the final size stays 0x0.
        if (geometry) {
            first->finalWidth = geometry->width;
            first->finalHeight = geometry->height;
        }
    }
    xcb_disconnect(connection);
    return seen;
}
