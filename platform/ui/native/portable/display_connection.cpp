// SPDX-License-Identifier: GPL-3.0-or-later
// Where no window system of ours is known (Windows, Wayland's own sign is in
// platform_messages.cpp): Qt's own ending stands.
#include "platform/ui/native/native.h"

namespace Native {

bool DisplayConnectionLost()
{
    return false;
}

}  // namespace Native
