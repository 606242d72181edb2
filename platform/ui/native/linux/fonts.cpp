// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QFont>

namespace Native {

void SubstituteMissingFonts()
{
    // The window's descriptions name the original platform's bitmap face.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace Native
