// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

QString StandardStyleName()
{
    return QStringLiteral("windowsvista");  // Qt's own choice on Windows
}

}  // namespace Native
