// SPDX-License-Identifier: GPL-3.0-or-later
// Run by ctest only under a font configuration that holds nothing but the
// faces of the font packages the project installs (UnderProjectFonts.*): the
// window's texts and Qt's own must each find their face there.
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

namespace {

TEST(UnderProjectFonts, QtsTextsAreInAProportionalFaceAndTheWindowsInItsStandIn)
{
    const QFontInfo qts(QApplication::font());
    EXPECT_EQ(qts.family().toStdString(), "DejaVu Sans");
    EXPECT_FALSE(qts.fixedPitch());
    const auto form = NewForm();
    EXPECT_EQ(QFontInfo(form->Edit1->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(form->font()).family().toStdString(), "Liberation Sans");
}

}  // namespace
