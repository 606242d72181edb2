// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the user's language (ctest runs this under LANG=C and
// LANG=it_IT.UTF-8); the program's own texts stay as stored.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLocale>
#include <QMenu>

namespace {

// Reads the entries without opening the menu: separators are dropped, and each text is cut at the
// tab that precedes its shortcut and loses its ampersands, so "&Undo\tCtrl+Z" comes out as "Undo".
QStringList ContextMenuEntries(TEdit& edit)
{
    // The caller owns the menu Qt returns here; the unique_ptr deletes it after its texts are
    // copied.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));  // without accelerators
        }
    }
    return entries;
}

TEST(QtTexts, TheFieldsContextMenuSpeaksTheUsersLanguage)
{
    const auto form = NewForm();
    const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    const QStringList italian{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"};
    const QLocale::Language language = QLocale().language();
    // Qt's untranslated texts are English, so the C locale shares that list; another language is
    // skipped, which also returns before the caption checks below.
    if (language == QLocale::Italian) {
        EXPECT_EQ(ContextMenuEntries(*form->Edit1), italian);
    } else if (language == QLocale::English || language == QLocale::C) {
        EXPECT_EQ(ContextMenuEntries(*form->Edit1), english);
    } else {
        GTEST_SKIP() << "no expectation for " << QLocale().name().toStdString();
    }
    EXPECT_EQ(form->Button1->Caption(), "Calcola");
    EXPECT_EQ(form->Label9->Caption(), "Numeri Interi tipo LongInt");
}

}  // namespace
