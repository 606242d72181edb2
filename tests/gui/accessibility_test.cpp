// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: each field by its label's caption without
// the "=", each button by its caption, the error box by its message.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

namespace {

QString AccessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

TEST(Accessibility, FieldsAndButtonsAreNamedByTheirCaptions)
{
    const auto form = ShowNewForm();
    struct Case { QObject* control; const char* name; };
    for (const auto [control, name] : {Case{form->Edit1, "p"}, Case{form->Edit2, "F(0)"}, Case{form->Edit3, "F(1)"},
                                       Case{form->Edit4, "n"}, Case{form->Edit5, "F(n)"}, Case{form->Edit6, "F(n+1)"},
                                       Case{form->Edit7, "Mcd(F(n),F(n+1))"}, Case{form->Button1, "Calcola"},
                                       Case{form->Button2, "<-- Esci"}}) {
        EXPECT_EQ(AccessibleName(control), name) << control->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Edit1)->role(), QAccessible::EditableText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Button1)->role(), QAccessible::Button);
    // Nothing visible changed: the captions and texts are as stored.
    EXPECT_EQ(form->Label1->Caption(), "p=");
    EXPECT_EQ(form->Button2->text(), "<-- Esci");
    EXPECT_EQ(form->Edit1->Text(), "");
}

TEST(Accessibility, TheErrorBoxAnnouncesItsMessage)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].accessibleDescription, ConversionReport("abc"));
    EXPECT_TRUE(boxes[0].accessibleNames.contains(ConversionReport("abc")));
}

}  // namespace
