// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the whole run, as in the program, on the
// offscreen platform with a screen of 1024 × 768 (or the layout that
// METALLICHE_TEST_SCREENS names): these tests need no display.
#include "platform/ui/controls/application.h"
#include "support/private_runtime_directory.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Another screen layout for the runs that ask for one.
    const QByteArray screens = qEnvironmentVariableIsSet("METALLICHE_TEST_SCREENS")
                                   ? qgetenv("METALLICHE_TEST_SCREENS")
                                   : QByteArray(METALLICHE_TEST_SCREEN);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    UsePrivateRuntimeDirectory();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
