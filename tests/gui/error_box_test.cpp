// SPDX-License-Identifier: GPL-3.0-or-later
// The error box lies whole on the screen for any message, and shows the
// message whole and exact.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct LongCase {
    const char* name;
    QString typed;
};

// Rejected texts as long as the 4096-character rule lets through whole
// (4065 characters), and one beyond it in characters of two UTF-16 units.
std::vector<LongCase> LongCases()
{
    QString words;
    while (words.size() < 4065) {
        words += QStringLiteral("parola ");
    }
    words.truncate(4065);
    const QString wide = QString(2048, QChar(0x6F22));  // 漢, wide on screen
    return {{"WithSpaces", words}, {"WithoutSpaces", QString(4065, QLatin1Char('x'))},
            {"WideCharacters", wide + QString(2017, QChar(0xFF17))}};
}

TEST(ErrorBox, LiesWithinTheScreenAndShowsTheWholeMessage)
{
    const auto form = ShowNewForm();
    for (const auto& [name, typed] : LongCases()) {
        SCOPED_TRACE(name);
        SetInputs(*form, typed, "0", "1", "1");
        const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        ASSERT_EQ(boxes.size(), 1U);
        const SeenBox& box = boxes[0];
        EXPECT_EQ(box.available, QRect(0, 0, 1024, 768));
        EXPECT_TRUE(box.available.contains(box.frame)) << box.frame.x() << "," << box.frame.y() << " "
                                                       << box.frame.width() << "x" << box.frame.height();
        EXPECT_EQ(box.text, "'" + typed + "' is not a valid integer value.");
        EXPECT_EQ(box.shownText, box.text);
        EXPECT_EQ(box.accessibleDescription, box.text);
        EXPECT_FALSE(box.labelShown);
    }
}

TEST(ErrorBox, AShortMessageKeepsQtsOwnBox)
{
    const auto form = ShowNewForm();
    SetInputs(*form, "abc", "0", "1", "1");
    const auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].labelShown);
    EXPECT_EQ(boxes[0].shownText, "'abc' is not a valid integer value.");
    EXPECT_TRUE(boxes[0].available.contains(boxes[0].frame));
    EXPECT_LT(boxes[0].frame.width(), 400);
}

}  // namespace
