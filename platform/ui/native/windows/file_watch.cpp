// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

void WatchFile(QObject*, const QString&, std::function<void()>) {}  // no desktop here writes a settings file

}  // namespace Native
