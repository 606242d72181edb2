// SPDX-License-Identifier: GPL-3.0-or-later
// Where Qt has no D-Bus (Windows): no portal to ask.
#include "platform/ui/native/native.h"

namespace Native {

void WatchPortalSettings(QObject*, std::function<void(const DesktopSettings&)>) {}

}  // namespace Native
