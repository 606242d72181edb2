// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the whole run, as in the program, on the
// offscreen platform with a screen of 1024 × 768: these tests need no display.
#include "platform/ui/controls/application.h"
#include "support/private_runtime_directory.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" METALLICHE_TEST_SCREEN);
    UsePrivateRuntimeDirectory();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
