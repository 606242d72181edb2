// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

namespace Native {

QString StandardStyleName()
{
    return QStringLiteral("Fusion");  // what Qt draws with on a desktop that names no style
}

}  // namespace Native
