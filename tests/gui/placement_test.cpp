// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens on smaller screens than the test's usual one. Each
// suite is run by ctest only on its own screen (METALLICHE_TEST_SCREENS); the
// primary screen on the right of another is tested on a real X server
// (tests/x11/placement_test.sh).
#include "gui_support.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Moved in whole, at its stored size, where the screen is large enough.
TEST(PlacementOn640x480, MovesInToLieWhollyOnTheScreen)
{
    const auto form = ShowNewForm();
    EXPECT_EQ(form->frameGeometry(), QRect(640 - 475, 480 - 380, 475, 380));
    EXPECT_EQ(form->Button2->geometry().topLeft(), QPoint(40, 304));
}

// Made smaller only where it cannot fit: then it scrolls.
TEST(PlacementOn400x300, FillsTheScreenAndScrolls)
{
    const auto form = ShowNewForm();
    EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 400, 300));
    const auto* scroller = form->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
}

}  // namespace
