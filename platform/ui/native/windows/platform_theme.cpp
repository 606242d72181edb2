// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

void LeaveOutGtkTheme() {}  // Qt's Windows theme loads no other toolkit
void NameDesktopAgain() {}

bool PlatformThemeGivesColours()
{
    return true;  // the system's, light or dark
}

}  // namespace Native
