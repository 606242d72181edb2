// SPDX-License-Identifier: GPL-3.0-or-later
// Where no settings daemon of ours is known: nothing stated, Qt's own settings.
#include "platform/ui/native/native.h"

namespace Native {

void WatchDesktopSettings(QObject*, std::function<void(const DesktopSettings&)> changed)
{
    changed(DesktopSettings{});
}

}  // namespace Native
