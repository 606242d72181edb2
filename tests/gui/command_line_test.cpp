// SPDX-License-Identifier: GPL-3.0-or-later
// The program has no command line. Run by ctest only with Qt's own options
// after the test's arguments (CommandLine.QtOptionsIgnored, with the window's
// look), which must change nothing.
#include "platform/ui/controls/application.h"
#include "platform/ui/native/native.h"

#include <gtest/gtest.h>

#include <QStyle>

namespace {

TEST(CommandLine, QtSeesOnlyTheProgramName)
{
    EXPECT_EQ(QCoreApplication::arguments().size(), 1);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::style()->name(), Native::StandardStyleName().toLower());  // not "windows"
}

}  // namespace
