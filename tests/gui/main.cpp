// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the whole run, as in the program, on the
// offscreen platform with a screen of 1024 × 768: these tests need no display.
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" METALLICHE_TEST_SCREEN);
    // A private runtime directory where no login session gives one: Qt asks for it.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
