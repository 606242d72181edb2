// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"

namespace Native {

// True only when Qt's xcb connection exists and has failed; with no connection it answers false.
bool DisplayConnectionLost()
{
    xcb_connection_t* connection = Xcb::Connection();
    return connection && xcb_connection_has_error(connection) != 0;
}

}  // namespace Native
