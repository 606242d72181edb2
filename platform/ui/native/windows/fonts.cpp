// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QFont>
#include <QFontDatabase>

namespace Native {

void SubstituteMissingFonts()
{
    // Windows still has the face the descriptions name, as a bitmap font with
    // a few fixed sizes (an 11-px request comes out 13 px high); its TrueType
    // successor has the same metrics at every size. Where that is missing (a
    // fresh Wine prefix), a face with the metrics of the free one the window
    // is drawn in elsewhere, rather than the system's fallback (a serif).
    // Chosen here: Qt's Windows fonts take a missing substitute for found.
    for (const QString& face :
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}) {
        if (QFontDatabase::hasFamily(face)) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), face);
            return;
        }
    }
}

}  // namespace Native
