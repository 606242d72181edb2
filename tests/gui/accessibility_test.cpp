// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: each field by its label's caption without
// the "=", each button by its caption, every caption as a text of its own,
// the window as a frame by its caption, the error box by its message, once.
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

// The static texts found by walking down from the window, as a screen
// reader's review of the window does.
QStringList StaticTextsBelow(QAccessibleInterface* node)
{
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::StaticText) {
            texts << child->text(QAccessible::Name);
        }
        texts << StaticTextsBelow(child);
    }
    return texts;
}

TEST(Accessibility, EveryCaptionIsATextAndTheWindowAFrame)
{
    const auto form = ShowNewForm();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE");
    const QStringList reviewed = StaticTextsBelow(window);
    for (const char* caption : {"FENTRAVOLLISK", "Successioni metalliche F(n)=pF(n-1)+F(n-2)",
                                "Numeri Interi tipo LongInt", "p=", "F(0)=", "F(1)=", "n=", "F(n)=", "F(n+1)=",
                                "Mcd(F(n),F(n+1))="}) {
        EXPECT_EQ(reviewed.count(caption), 1) << caption;
    }
    // A label that names a field says which.
    struct Case { TLabel* label; QWidget* field; };
    for (const auto [label, field] : {Case{form->Label1, form->Edit1}, Case{form->Label13, form->Edit4},
                                      Case{form->Label6, form->Edit7}, Case{form->Label8, nullptr}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const auto relations = QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
        ASSERT_EQ(relations.size(), field ? 1 : 0);
        if (field) {
            EXPECT_EQ(relations[0].first->object(), field);
        }
    }
}

TEST(Accessibility, TheErrorBoxAnnouncesItsMessage)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1U);
    // Once: a description that repeats the text is read after it.
    EXPECT_EQ(boxes[0].accessibleDescription, "");
    EXPECT_EQ(boxes[0].accessibleNames.count(ConversionReport("abc")), 1);
}

}  // namespace
