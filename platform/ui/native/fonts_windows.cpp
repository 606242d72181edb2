// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QFont>

namespace Native {

void SubstituteMissingFonts()
{
    // Windows still has the face the descriptions name, as a bitmap font with
    // a few fixed sizes (an 11-px request comes out 13 px high); its TrueType
    // successor has the same metrics at every size.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
}

}  // namespace Native
