// SPDX-License-Identifier: GPL-3.0-or-later
// The window driven as a person drives it: typing, clicking, keys, focus, errors.
#include "gui_support.h"

#include "platform/ui/controls/application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// After the first field the keys go to whatever has the focus, so the tab order is tested along
// with the sum. With p = 1 and the starting terms 0 and 1, the tenth term is 55 and the next 89;
// the typed -10 is written back as 10.
TEST(WindowBehaviour, CalculatesWhatWasTypedWhenCalcolaIsClicked)
{
    const auto form = ShowNewForm();
    QTest::mouseClick(form->Edit1, Qt::LeftButton);
    QTest::keyClicks(form->Edit1, "1");
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "-10");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(FieldTexts(*form), (std::vector<QString>{"1", "0", "1", "10", "55", "89", "1"}));
    EXPECT_EQ(form->ModalResult(), 1);
}

TEST(WindowBehaviour, ShowsTheBoundMessagesAndOverwritesWhatWasTypedInResults)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "1", "0", "1", "44");
    // The result fields take typing as well, so the calculation has to replace text that is
    // already there.
    QTest::keyClicks(form->Edit5, "typed by the user");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(FieldTexts(*form),
              (std::vector<QString>{"1", "0", "1", "44", "Troppo grande", "Troppo grande", "Non calcolato"}));
    // Leading blanks, a plus sign and leading zeros are accepted, and the field is rewritten as 5.
    // With p = 2 the terms run 0, 1, 2, 5, 12, 29, 70, so the fifth is 29 and the next 70. The
    // numbers also have to replace the messages left by the calculation before.
    SetInputs(*form, "2", "0", "1", "  +005");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(FieldTexts(*form), (std::vector<QString>{"2", "0", "1", "5", "29", "70", "1"}));
}

TEST(WindowBehaviour, TabVisitsTheControlsInTabOrderAndShiftTabGoesBack)
{
    const auto form = ShowNewForm();
    const std::vector<QWidget*> order{form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                                      form->Edit6, form->Button1, form->Button2, form->Edit7};
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    // The ring has nine stops: after the ninth Tab, 9 % 9 = 0 expects the first field again.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << "after Tab " << i;
    }
    // Starting from Edit1, the first step back must wrap to order[8], which is Edit7, and the
    // ninth ends on Edit1. The index runs one above the position, so the unsigned counter stops at
    // 0 without wrapping.
    for (std::size_t i = order.size(); i >= 1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "after Shift+Tab " << order.size() - i + 1;
    }
}

TEST(WindowBehaviour, TabSelectsTheWholeTextButAMouseClickDoesNot)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "12", "345", "6", "7");
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_EQ(form->Edit2->selectedText(), "345");
    // Because the whole text is selected, the one key replaces 345 instead of adding to it.
    QTest::keyClicks(form->Edit2, "9");
    EXPECT_EQ(form->Edit2->Text(), "9");

    QTest::mouseClick(form->Edit3, Qt::LeftButton, {}, QPoint(30, 14));
    ASSERT_EQ(QApplication::focusWidget(), form->Edit3);
    EXPECT_FALSE(form->Edit3->hasSelectedText());
    QTest::keyClick(form->Edit3, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit2->selectedText(), "9");
}

// The focus that comes back to a field without moving (the window activated
// again, a popup closed) leaves the text as the user left it.
TEST(WindowBehaviour, TheFocusComingBackSelectsNothing)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "12", "345", "6", "7");
    // A click gives the field the focus without a selection, the state that both returns below
    // must preserve. Arriving by Tab would have selected the text already.
    QTest::mouseClick(form->Edit2, Qt::LeftButton, {}, QPoint(30, 14));
    ASSERT_FALSE(form->Edit2->hasSelectedText());

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The selection says something only if the focus really came back to this field, so that is
    // asserted first, here and after the popup.
    ASSERT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_FALSE(form->Edit2->hasSelectedText()) << "after the window was activated again";

    QMenu popup;
    popup.addAction(QStringLiteral("x"));
    popup.popup(form->Edit2->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    popup.close();
    // Lets the events that follow the popup's closing be handled before the focus and the
    // selection are looked at.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->Edit2);
    EXPECT_FALSE(form->Edit2->hasSelectedText()) << "after a popup closed";
}

TEST(WindowBehaviour, EnterAndEscapePressNoButtonFromAField)
{
    const auto form = ShowNewForm();
    // The inputs are valid on purpose: a press of Button1 would put 55 in Edit5, so an empty field
    // shows that there was none.
    SetInputs(*form, "1", "0", "1", "10");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(form->Edit4, key);
        EXPECT_EQ(form->Edit5->Text(), "") << key;
    }
}

TEST(WindowBehaviour, EnterOrSpacePressTheFocusedButtonWhichLooksDefault)
{
    const auto form = ShowNewForm();
    EXPECT_FALSE(form->Button1->isDefault());
    // Edit6 comes just before Button1 in the tab order, so one Tab from here reaches the button as
    // a user would.
    form->Edit6->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Edit6, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    EXPECT_TRUE(form->Button1->isDefault());

    struct Case { Qt::Key key; const char* n; const char* term; };
    // Each key gets its own n, and so its own term: 5 gives 5, 6 gives 8 and 7 gives 13. A key
    // that pressed nothing would leave the previous key's result standing and fail.
    for (const auto [key, n, term] : {Case{Qt::Key_Return, "5", "5"}, Case{Qt::Key_Enter, "6", "8"},
                                      Case{Qt::Key_Space, "7", "13"}}) {
        SetInputs(*form, "1", "0", "1", n);
        QTest::keyClick(form->Button1, key);
        EXPECT_EQ(form->Edit5->Text(), term) << key;
    }
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_FALSE(form->Button1->isDefault());
    EXPECT_TRUE(form->Button2->isDefault());
}

// Space held on a button, and the focus taken away (a click elsewhere, Tab):
// the button comes up again without a click, and Space let go later clicks nothing.
TEST(WindowBehaviour, AButtonHeldDownByASpaceComesUpWhenTheFocusLeaves)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "1", "0", "1", "10");
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        // A new spy in each round, so the count starts at 0 for each way of leaving the button.
        const QSignalSpy clicks(form->Button1, &QAbstractButton::clicked);
        form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyPress(form->Button1, Qt::Key_Space);
        // Without a button that is really down, the checks after the focus change would pass
        // without testing anything.
        ASSERT_TRUE(form->Button1->isDown());
        form->Edit1->setFocus(reason);
        EXPECT_FALSE(form->Button1->isDown()) << reason;
        // The release is sent to the button itself although the focus is now on Edit1, to show
        // that it no longer completes a click.
        QTest::keyRelease(form->Button1, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 0) << reason;
    }
    EXPECT_EQ(form->Edit5->Text(), "");
}

TEST(WindowBehaviour, NoOtherKeyPressesAFocusedButton)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "1", "0", "1", "10");
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; };
    for (TButton* button : {form->Button1, form->Button2}) {
        // The spy outlives the single keys, so its count covers all the keys tried on this button
        // so far: after one click the later keys fail too, and the first failure names the
        // culprit.
        const QSignalSpy clicks(button, &QAbstractButton::clicked);
        for (const auto [key, modifiers] : {Case{Qt::Key_Escape, {}}, Case{Qt::Key_A, {}}, Case{Qt::Key_C, {}},
                                            Case{Qt::Key_Left, {}}, Case{Qt::Key_Right, {}}, Case{Qt::Key_Up, {}},
                                            Case{Qt::Key_Down, {}}, Case{Qt::Key_F1, {}},
                                            Case{Qt::Key_Escape, Qt::ShiftModifier}}) {
            // The focus is set anew for each key, since a key before it, such as an arrow, may
            // have moved it.
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key, modifiers);
            EXPECT_EQ(clicks.count(), 0) << button->Caption().toStdString() << ", key " << key;
        }
    }
    EXPECT_EQ(form->Edit5->Text(), "");
    EXPECT_TRUE(form->isVisible());
}

TEST(WindowBehaviour, ARejectedTextShowsOneErrorBoxPerClickAndChangesNothing)
{
    const auto form = ShowNewForm();
    // The -10 is valid but not in its final form: a calculation that succeeds rewrites it as 10.
    // Finding it unchanged afterwards shows that a rejected text in the first field leaves the
    // later ones alone too.
    SetInputs(*form, "abc", "0", "1", "-10");
    form->Edit5->SetText("55");
    const std::vector<QString> before = FieldTexts(*form);
    // Two clicks must give exactly two boxes, so a report that is doubled or one that is lost
    // after the first shows in the count.
    const auto boxes = CloseBoxesDuring([&] {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    ASSERT_EQ(boxes.size(), 2U);
    for (const SeenBox& box : boxes) {
        EXPECT_EQ(box.text, ConversionReport("abc"));
        EXPECT_EQ(box.title, Application->Title());
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(box.format, Qt::PlainText);
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
    EXPECT_EQ(FieldTexts(*form), before);

    // The window goes on: correct the text and calculate.
    form->Edit1->SetText("1");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(FieldTexts(*form), (std::vector<QString>{"1", "0", "1", "10", "55", "89", "1"}));
}

TEST(WindowBehaviour, TheErrorQuotesTheFirstRejectedFieldAsPlainText)
{
    const auto form = ShowNewForm();
    struct Case { QString p, f0, f1, n, shown; };
    // An empty text is rejected. In the second case three fields are wrong, and the box names f0,
    // the first of them; its tags must appear as typed. The percent signs must not act as a
    // format. A trailing blank is an error, although leading ones are accepted, and so is a byte
    // order mark before the digit.
    for (const auto& c : {Case{"1", "0", "", "10", ConversionReport("")},
                          Case{"1", "<b>2</b>", "x", "y", ConversionReport("<b>2</b>")},
                          Case{"1", "0", "1", "%s%n%x", ConversionReport("%s%n%x")},
                          Case{"1", "0", "1", "7 ", ConversionReport("7 ")},
                          Case{"1", "0", "1", QChar(0xFEFF) + QString("7"), ConversionReport(QChar(0xFEFF) + QString("7"))}}) {
        SetInputs(*form, c.p, c.f0, c.f1, c.n);
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, c.shown);
    }
}

// Fields hold up to 32,767 characters: a larger paste is cut there, into an
// empty field or beside what it holds, and typing stops there; the message
// for a text beyond the conversion's 4096 characters is the same either way.
TEST(WindowBehaviour, APasteBeyondTheLengthLimitIsCutThere)
{
    const auto form = ShowNewForm();
    struct Case { const char* name; QString before; int cursor; int pasted; QString after; };
    const QString limit(TEdit::MaxTextLength, QLatin1Char('7'));
    // Beside a text, the paste goes between the 1 and the 2: these take two places, so 32,765
    // sevens fit and the 2 stays at the end. In the last case the paste fills the field exactly
    // and nothing is cut.
    for (const auto& c : {Case{"empty field", "", 0, 1000000, limit},
                          Case{"beside a text", "12", 1, 40000, "1" + limit.left(TEdit::MaxTextLength - 2) + "2"},
                          Case{"exactly the limit", "", 0, TEdit::MaxTextLength, limit}}) {
        SCOPED_TRACE(c.name);
        SetInputs(*form, c.before, "0", "1", "10");
        QApplication::clipboard()->setText(QString(c.pasted, QLatin1Char('7')));
        form->Edit1->setFocus(Qt::MouseFocusReason);
        form->Edit1->setCursorPosition(c.cursor);
        QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->Edit1->Text(), c.after);
        // The field is full in each case, so one more key must change nothing.
        QTest::keyClick(form->Edit1, Qt::Key_1);
        EXPECT_EQ(form->Edit1->Text(), c.after);
        // Each case leaves 32,767 characters, far beyond 4096, so the message is the same, and the
        // rejected text stays in the field.
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "Format result longer than 4096 characters.");
        EXPECT_EQ(form->Edit1->Text(), c.after);
    }
}

// Pastes of characters of two, three and four UTF-8 bytes (the last two
// characters each, as the field counts them) against the field's limit: as
// many whole characters as the field has room for, none cut in two.
TEST(WindowBehaviour, APasteOfAnyCharactersIsCutBetweenCharactersAtTheLimit)
{
    const auto form = ShowNewForm();
    struct Kind { const char* name; char32_t character; };
    struct Case { const char* name; QString before; qsizetype pasted; };
    for (const auto& [kind, character] : {Kind{"two bytes", U'\u00E9'}, Kind{"three bytes", U'\u20AC'},
                                          Kind{"four bytes", U'\U0001F600'}}) {
        const QString one = QString::fromUcs4(&character, 1);
        for (const auto& [name, before, pasted] : {Case{"within the limit", "", 10000}, Case{"20,000", "", 20000},
                                                   Case{"past the limit", "", 40000},
                                                   Case{"beside a text", "12", 40000}}) {
            SCOPED_TRACE(std::string(kind) + ", " + name);
            SetInputs(*form, before, "0", "1", "10");
            QApplication::clipboard()->setText(one.repeated(pasted));
            form->Edit1->setFocus(Qt::MouseFocusReason);
            // In an empty field there is no position 1 and the cursor stays at 0; the expected
            // text agrees, as left(1) and mid(1) of an empty string are both empty.
            form->Edit1->setCursorPosition(1);
            QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
            // Room is counted in UTF-16 units, of which the four-byte character takes two. Beside
            // "12" there is room for 32,765 units: 16,382 such characters fit, and the odd unit
            // stays unused, so the text ends at 32,766. Of 20,000 in an empty field, 16,383 are
            // kept, while 20,000 of the shorter characters all fit.
            const qsizetype room = TEdit::MaxTextLength - before.size();
            const qsizetype kept = std::min(pasted, room / one.size());
            const QString expected = before.left(1) + one.repeated(kept) + before.mid(1);
            const QString text = form->Edit1->Text();
            EXPECT_EQ(text.size(), expected.size());
            EXPECT_EQ(text.toUcs4().size(), expected.toUcs4().size());
            // Compared inside EXPECT_TRUE so that a failure prints only the last unit, which shows
            // a split pair, and not two texts of many thousand characters.
            EXPECT_TRUE(text == expected) << "ends in U+" << std::hex << static_cast<int>(text.back().unicode());
        }
    }
}

}  // namespace
