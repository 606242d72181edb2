// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a person or a paste can put in a field, each answered by the right
// result or a clear error box, with every field kept.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>

namespace {

void PasteInto(TEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

struct HostileCase {
    const char* name;
    QString pasted;      // into Edit4, after "12" with the cursor at its end
    QString kept;        // what Edit4 then holds
    QString boxText;     // empty: no box, the calculation runs
};

TEST(HostileInput, IsAnsweredByAResultOrAClearErrorBox)
{
    const HostileCase cases[] = {
        {"trailing newline", "\n", "12", ""},
        {"a copied cell", "3\n", "123", ""},
        {"several lines", "3\r\n45\n6", "123", ""},
        {"leading tab", "\t", "12\t", ConversionReport("12\t")},
        {"format directives", "%s%n%x", "12%s%n%x", ConversionReport("12%s%n%x")},
        {"fullwidth digits", "\uFF13", "12\uFF13", ConversionReport("12\uFF13")},
        {"Arabic-Indic digits", "\u0663", "12\u0663", ConversionReport("12\u0663")},
        {"right-to-left text", "\u05D0", "12\u05D0",
         QStringLiteral("\u200E'\u206812\u05D0\u2069' is not a valid integer value.")},
        {"emoji", "\U0001F600", "12\U0001F600", ConversionReport("12\U0001F600")},
        {"4065 characters", QString(4063, 'x'), "12" + QString(4063, 'x'),
         ConversionReport("12" + QString(4063, 'x'))},
        {"4066 characters", QString(4064, 'x'), "12" + QString(4064, 'x'), "Format result longer than 4096 characters."},
        {"4066 two-unit characters", QString("\U0001F600").repeated(4064), "12" + QString("\U0001F600").repeated(4064),
         "Format result longer than 4096 characters."},
    };
    const auto form = ShowNewForm();
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetInputs(*form, "1", "0", "1", "12");
        form->Edit5->SetText("");
        form->Edit4->setCursorPosition(2);
        PasteInto(form->Edit4, c.pasted);
        EXPECT_EQ(form->Edit4->Text(), c.kept);
        const std::vector<QString> before = FieldTexts(*form);
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        if (c.boxText.isEmpty()) {
            EXPECT_EQ(boxes.size(), 0U);
            EXPECT_NE(form->Edit5->Text(), "");
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].text, c.boxText);
            EXPECT_EQ(FieldTexts(*form), before);
        }
    }
}

// As a single-line field of the platform does: a pasted text is cut at its
// first line break, wherever it stands in what was pasted.
TEST(HostileInput, APastedLineBreakCutsOnlyWhatWasPasted)
{
    struct Case { const char* before; int cursor; QString pasted; const char* kept; int cursorAfter; };
    const Case cases[] = {{"1234", 2, "5\n6", "12534", 3}, {"", 0, "\n5", "", 0}, {"12", 0, "\n5", "12", 0},
                          {"12", 1, "\r\n5", "12", 1}};
    const auto form = ShowNewForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        form->Edit1->SetText(c.before);
        form->Edit1->setCursorPosition(c.cursor);
        PasteInto(form->Edit1, c.pasted);
        EXPECT_EQ(form->Edit1->Text(), c.kept);
        EXPECT_EQ(form->Edit1->cursorPosition(), c.cursorAfter);
    }
    // Text set by the program is left as it is.
    form->Edit5->SetText("a\nb");
    EXPECT_EQ(form->Edit5->Text(), "a\nb");
}

// An empty clipboard (or one whose owner never answers) pastes nothing: the
// selected text stays.
TEST(HostileInput, APasteOfNothingLeavesTheSelectedText)
{
    const auto form = ShowNewForm();
    form->Edit1->SetText("123");
    QApplication::clipboard()->clear();
    form->Edit1->setFocus(Qt::MouseFocusReason);
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->Text(), "123");

    QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit1->Text(), "123");

    // A real paste still replaces the selection.
    QApplication::clipboard()->setText("45");
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->Text(), "45");
}

TEST(HostileInput, AThousandCalculationsAndAHundredErrorBoxesLeaveNothingBehind)
{
    const auto form = ShowNewForm();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 1000; ++i) {
        SetInputs(*form, QString::number(i % 7), "0", "1", QString::number(i % 60));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
    SetInputs(*form, "x", "0", "1", "1");
    std::size_t boxes = 0;
    for (int i = 0; i < 100; ++i) {
        boxes += CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); }).size();
    }
    EXPECT_EQ(boxes, 100U);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    // The asan build's LeakSanitizer checks, at this process's exit, that
    // nothing was lost on the way.
}

}  // namespace
