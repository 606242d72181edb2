// SPDX-License-Identifier: GPL-3.0-or-later
// What Plasma's kdeglobals files say of the caret's blinking and of double
// clicks, read as Qt's KDE theme reads them; the user's file after the
// system's, a key that none states at Plasma's default. (The real program
// follows them, and a settings daemon, in tests/x11/desktop_settings_test.sh.)
#include "platform/ui/controls/desktop_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

struct Globals {
    const char* name;
    std::vector<const char*> files;  // each file's text, the system's before the user's
    int blinkRateMs;
    int doubleClickMs;
};

const Globals globals[] = {
    {"NoFile", {}, 1000, 400},
    {"NoKey", {"[General]\nCursorBlinkRate=0\n"}, 1000, 400},
    {"BlinkingOff", {"[KDE]\nCursorBlinkRate=0\n"}, 0, 400},
    {"ARate", {"[KDE]\nCursorBlinkRate=700\nDoubleClickInterval=250\n"}, 700, 250},
    {"ARateBelowTheFastest", {"[KDE]\nCursorBlinkRate=50\n"}, 200, 400},
    {"ARateAboveTheSlowest", {"[KDE]\nCursorBlinkRate=5000\n"}, 2000, 400},
    {"NoNumbers", {"[KDE]\nCursorBlinkRate=fast\nDoubleClickInterval=\n"}, 1000, 400},
    {"ANegativeInterval", {"[KDE]\nDoubleClickInterval=-3\n"}, 1000, 400},
    {"TheUsersOverTheSystems", {"[KDE]\nCursorBlinkRate=0\nDoubleClickInterval=600\n", "[KDE]\nCursorBlinkRate=500\n"},
     500, 600},
};

class KdeGlobals : public testing::TestWithParam<Globals> {};

TEST_P(KdeGlobals, SayWhatQtsKdeThemeReads)
{
    const QTemporaryDir folder;
    QStringList files;
    for (const char* text : GetParam().files) {
        files << folder.filePath(QString::number(files.size()));
        QFile file(files.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const Native::DesktopSettings settings = KdeGlobalsSettings(files);
    EXPECT_EQ(settings.cursorFlashTimeMs, GetParam().blinkRateMs);
    EXPECT_EQ(settings.doubleClickIntervalMs, GetParam().doubleClickMs);
    EXPECT_EQ(settings.prefersDark, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(DesktopSettings, KdeGlobals, testing::ValuesIn(globals),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
