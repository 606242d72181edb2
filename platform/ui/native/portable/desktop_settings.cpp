// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window system has no settings daemon of ours (Windows, and X11
// built without xcb): the portal's, if any, or Qt's own settings.
#include "platform/ui/native/native.h"

namespace Native {

bool WatchDesktopSettings(QObject*, std::function<void(const DesktopSettings&)>)
{
    return false;
}

}  // namespace Native
