// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/native/native.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <initializer_list>

namespace Native {

namespace {

// `alias` drawn in the first of `faces` that this system has. Chosen here:
// Qt's Windows fonts take a missing substitute for found.
void SubstituteFirstFound(const QString& alias, std::initializer_list<QString> faces)
{
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face)) {
            QFont::insertSubstitution(alias, face);
            return;
        }
    }
}

}  // namespace

void SubstituteMissingFonts()
{
    // Windows still has the face the descriptions name, as a bitmap font with
    // a few fixed sizes (an 11-px request comes out 13 px high); its TrueType
    // successor has the same metrics at every size. Where that is missing (a
    // fresh Wine prefix), a face with the metrics of the free one the window
    // is drawn in elsewhere, rather than the system's fallback (a serif).
    SubstituteFirstFound(QStringLiteral("MS Sans Serif"),
                         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // Qt's own texts (the error box, a field's menu) take the system's message
    // and menu faces, which Windows names by the dialog aliases and resolves
    // itself; Qt finds no such family where they stand for a face the system
    // lacks (a fresh Wine prefix) and falls back to the first it knows, a serif.
    for (const QString& alias : {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")}) {
        SubstituteFirstFound(alias, {QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                     QStringLiteral("Liberation Sans")});
    }
}

}  // namespace Native
