// SPDX-License-Identifier: GPL-3.0-or-later
// Where Qt reads no fontconfig (Windows), there is nothing to read aside.
#include "platform/ui/native/native.h"

namespace Native {

void ReadFontConfigurationAside() {}

void AwaitFontConfiguration() {}

}  // namespace Native
