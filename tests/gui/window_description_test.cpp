// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the stored description builds it, read back control by control.
#include "gui_support.h"

#include "platform/ui/streaming/description_reader.h"
#include "support/test_names.h"
#include "support/window_table.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <string>
#include <QScrollArea>

#include <optional>

namespace {

using namespace Colours;
using WindowTable::ControlRow;


// Reads the fill colour from the palette role that suits the control: an edit is asked for Base,
// the role Qt uses for text entry fields, everything else for Window. Asking an edit for Window
// would compare a colour that does not fill its field.
QColor Background(const QWidget& control)
{
    if (qobject_cast<const TEdit*>(&control)) {
        return control.palette().color(QPalette::Base);
    }
    return control.palette().color(QPalette::Window);
}

// The text colour sits in a different role for each kind of control: Text for edits, ButtonText
// for buttons, WindowText for the rest. A new kind of control that paints its text from another
// role needs its own branch here, or the table is compared with the wrong colour.
QColor FontColor(const QWidget& control)
{
    if (qobject_cast<const TEdit*>(&control)) {
        return control.palette().color(QPalette::Text);
    }
    if (qobject_cast<const TButton*>(&control)) {
        return control.palette().color(QPalette::ButtonText);
    }
    return control.palette().color(QPalette::WindowText);
}

// Lets one table column serve both kinds of control: an edit answers with its text, the others
// with their Caption property. A control lacking that property yields an empty string, since an
// invalid QVariant converts to one.
QString CaptionOf(const QWidget& control)
{
    if (const auto* edit = qobject_cast<const TEdit*>(&control)) {
        return edit->Text();
    }
    return control.property("Caption").toString();
}

TEST(WindowDescription, BuildsEveryControlAsTheLayoutTableSays)
{
    const auto& rows = WindowTable::controls;
    const auto form = NewForm();
    // Qt keeps a widget's children in stacking order, lowest first, so this list gives both the
    // number of controls and their order. Only direct children are taken, which leaves out widgets
    // nested inside a control.
    const QList<QWidget*> created = form->ClientSurface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Must stop the test on a mismatch: the stacking loop below indexes the expected names by
    // position in the created list, and there are exactly as many names as rows.
    ASSERT_EQ(created.size(), static_cast<qsizetype>(std::size(rows)));

    // Labels lie beneath the rest, in their own order; the others in creation order.
    std::vector<QString> expectedStacking;
    // Two passes over the table, labels first, then the others, each keeping table order. Rows
    // Button, Label A, Edit, Label B would give Label A, Label B, Button, Edit. Every row matches
    // exactly one pass, so none is lost or doubled.
    for (const bool labels : {true, false}) {
        for (const ControlRow& row : rows) {
            if ((QString(row.className) == "TLabel") == labels) {
                expectedStacking.emplace_back(row.name);
            }
        }
    }
    for (qsizetype i = 0; i < created.size(); ++i) {
        EXPECT_EQ(created[i]->objectName(), expectedStacking[static_cast<std::size_t>(i)]) << "stacking position " << i;
    }

    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto* control = form->ClientSurface()->findChild<QWidget*>(row.name);
        // Fatal, because the checks that follow dereference the control.
        ASSERT_NE(control, nullptr);
        // Compares the exact class, so a control built as a subclass or a base of the listed class
        // fails.
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(CaptionOf(*control), row.caption);
        // An invalid colour in the table marks a row whose background is not checked.
        if (row.background.isValid()) {
            EXPECT_EQ(Background(*control), row.background);
        }
        EXPECT_EQ(FontColor(*control), row.fontColor);
        EXPECT_EQ(control->font().pixelSize(), row.pixelHeight);
        EXPECT_EQ(control->font().bold(), row.bold);
        EXPECT_EQ(control->font().italic(), row.italic);
        EXPECT_EQ(control->font().underline(), row.underline);
        // QFontInfo tells which font was really matched, whereas QFont would only repeat the
        // family asked for. The check therefore also fails where the font is not available.
        EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
        // A negative tab order in the table stands for a control that takes no focus at all. For
        // the others only the TabFocus bit is tested, so policies that add clicking or the wheel
        // pass too.
        if (row.tabOrder >= 0) {
            EXPECT_EQ(control->property("TabOrder").toInt(), row.tabOrder);
            EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
        } else {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        }
        // Bound to the published field of the same name.
        EXPECT_EQ(form->property(row.name).value<QObject*>(), control);
    }
}

TEST(WindowDescription, SetsTheWindowItself)
{
    const auto form = NewForm();
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->Caption(), "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE");
    EXPECT_EQ(form->windowTitle(), "SUCCESIONONI di FIBONACCI e SUCCESSIONI METALLICHE");
    // Without a window manager there is no frame: the outer size is the client size.
    EXPECT_EQ(QRect(form->FrameLeft(), form->FrameTop(), form->FrameWidth(), form->FrameHeight()), QRect(203, 172, 475, 380));
    // Asked of the client surface, the widget that holds the controls, rather than of the form.
    EXPECT_EQ(form->ClientSurface()->palette().color(QPalette::Window), lime);
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->property("PixelsPerInch").toInt(), 96);
    EXPECT_EQ(form->property("TextHeight").toInt(), 13);
    EXPECT_FALSE(form->Button1->isDefault());
    EXPECT_FALSE(form->Button2->isDefault());
    EXPECT_EQ(form->Button1->property("ModalResult").toInt(), 1);
    EXPECT_EQ(form->Button2->property("ModalResult").toInt(), 0);
    EXPECT_EQ(form->Button2->DragCursor(), Graphics::crHourGlass);
}

// Holds bare pointers and owns nothing, so both texts must outlive the tests: string literals do,
// and so does a static string.
struct BrokenDescription {
    const char* description;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes instead of its message.
void PrintTo(const BrokenDescription& c, std::ostream* os)
{
    *os << c.message;
}

class WindowDescriptionErrors : public testing::TestWithParam<BrokenDescription> {};

// Each case applies its description to a fresh form, so whatever a failed one leaves behind cannot
// reach the next. The whole message is compared, line number included, and a description that is
// accepted fails the test.
TEST_P(WindowDescriptionErrors, NameTheLineAndTheFault)
{
    TForm1 form;
    try {
        ApplyDescription(form, GetParam().description);
        FAIL() << "accepted";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

// The form and 33 controls each inside the one before: one level more than
// the parser takes.
const char* NestedTooDeeply()
{
    // Static, so the text is built once and the pointer returned below stays valid after the
    // function ends.
    static const std::string description = [] {
        std::string text = "object Form1: TForm1\n";
        for (int depth = 1; depth <= 33; ++depth) {
            text += "object L" + std::to_string(depth) + ": TLabel\n";
        }
        // Starts at 0 where the loop above starts at 1: 34 ends close the 33 controls and the
        // form, leaving the depth as the only fault in the nesting.
        for (int depth = 0; depth <= 33; ++depth) {
            text += "end\n";
        }
        return text;
    }();
    return description.c_str();
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowDescriptionErrors, testing::Values(
    BrokenDescription{NestedTooDeeply(), "Line 34: objects nested too deeply"},
    BrokenDescription{"", "Line 1: expected 'object'"},
    BrokenDescription{"\n\nthing Form1: TForm1\nend\n", "Line 3: expected 'object'"},
    BrokenDescription{"object Form1: TForm2\nend\n", "Line 1: the description is of TForm2, not of TForm1"},
    BrokenDescription{"object Form1 TForm1\nend\n", "Line 1: expected ':' after the object name"},
    BrokenDescription{"object Form1: TForm1\n  Left = 1\n", "Line 3: missing 'end' of Form1"},
    BrokenDescription{"object Form1: TForm1\nend\nend\n", "Line 3: text after the last 'end'"},
    BrokenDescription{"object Form1: TForm1\n  Left 1\nend\n", "Line 2: expected '=' after Left"},
    BrokenDescription{"object Form1: TForm1\n  Left = 1 2\nend\n", "Line 2: unexpected text after the value"},
    BrokenDescription{"object Form1: TForm1\n  Left = @\nend\n", "Line 2: expected a value"},
    BrokenDescription{"object Form1: TForm1\n  Caption = 'open\nend\n", "Line 2: unterminated string"},
    BrokenDescription{"object Form1: TForm1\n  Left = 99999999999\nend\n", "Line 2: invalid integer"},
    BrokenDescription{"object Form1: TForm1\n  Font.Style = [fsBold fsItalic]\nend\n", "Line 2: expected ',' or ']' in a set"},
    BrokenDescription{"object Form1: TForm1\n  Colour = clLime\nend\n", "Line 2: TForm1 has no property Colour"},
    BrokenDescription{"object Form1: TForm1\n  enabled = False\nend\n", "Line 2: TForm1 has no property enabled"},
    BrokenDescription{"object Form1: TForm1\n  Font.Size = 8\nend\n", "Line 2: TForm1 has no property Font.Size"},
    BrokenDescription{"object Form1: TForm1\n  Left.Value = 8\nend\n", "Line 2: TForm1 has no property Left.Value"},
    BrokenDescription{"object Form1: TForm1\n  Font.Name.Size = 8\nend\n", "Line 2: TForm1 has no property Font.Name.Size"},
    BrokenDescription{"object Form1: TForm1\n  object L: TLabel\n    FocusControl.Left = 8\n  end\nend\n",
                      "Line 3: TLabel has no property FocusControl.Left"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n    OnClick.Left = 8\n  end\nend\n",
                      "Line 3: TButton has no property OnClick.Left"},
    BrokenDescription{"object Form1: TForm1\n  object L: TLabel\n    Font.Style = fsBold\n  end\nend\n",
                      "Line 3: invalid value for Font.Style"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n    Cursor = [crHelp]\n  end\nend\n",
                      "Line 3: invalid value for Cursor"},
    BrokenDescription{"object Form1: TForm1\n  Font.Color = 'clRed'\nend\n", "Line 2: invalid value for Font.Color"},
    BrokenDescription{"object Form1: TForm1\n  Color = clPink\nend\n", "Line 2: invalid value for Color"},
    BrokenDescription{"object Form1: TForm1\n  Font.Style = [fsBold, fsFancy]\nend\n", "Line 2: invalid value for Font.Style"},
    BrokenDescription{"object Form1: TForm1\n  Left = 'x'\nend\n", "Line 2: invalid value for Left"},
    BrokenDescription{"object Form1: TForm1\n  Caption = 3\nend\n", "Line 2: invalid value for Caption"},
    BrokenDescription{"object Form1: TForm1\n  object Memo1: TMemo\n  end\nend\n", "Line 2: unknown class TMemo"},
    BrokenDescription{"object Form1: TForm1\n  object Edit1: TLabel\n  end\nend\n", "Line 2: field Edit1 of TForm1 cannot hold a TLabel"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n    OnClick = Button3Click\n  end\nend\n",
                      "Line 3: TForm1 has no published method Button3Click"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n    OnClick = 'Button1Click'\n  end\nend\n",
                      "Line 3: OnClick takes the name of a method"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n  end\n  object B: TLabel\n  end\nend\n",
                      "Line 4: a second control named B"},
    BrokenDescription{"object Form1: TForm1\n  object B: TButton\n    object C: TLabel\n    end\n  end\nend\n",
                      "Line 3: a TButton cannot hold controls"},
    BrokenDescription{"object Form1: TForm1\n  object L: TLabel\n    FocusControl = Nowhere\n  end\nend\n",
                      "Line 3: no control named Nowhere"},
    BrokenDescription{"object Form1: TForm1\n  object L: TLabel\n    FocusControl = 'Edit1'\n  end\nend\n",
                      "Line 3: FocusControl takes the name of a control"},
    BrokenDescription{"object Form1: TForm1\nend\n", "Line 1: no control for field Edit1 of TForm1"}),
    [](const testing::TestParamInfo<BrokenDescription>& test) { return CamelCase(test.param.message); });

}  // namespace
