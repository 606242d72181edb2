// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"
#include "platform/ui/controls/application.h"
#include "platform/ui/native/native.h"
#include "window/form1.h"

int main(int argc, char* argv[])
{
    Native::KeepStandardStreamsOpen();
    Native::DrawInSharedMemory();  // before Qt loads its platform
    Native::LeaveOutGtkTheme();    // and its platform theme
    BeginStartupMessages();
    // While Qt connects to the display; what fontconfig may say is held with Qt's own messages.
    Native::ReadFontConfigurationAside();
    TApplication application(argc, argv);
    Native::NameDesktopAgain();        // Qt has picked its theme
    Native::AwaitFontConfiguration();  // before the form lays out its texts
    EndStartupMessages();
    // Lets the desktop match the window to its desktop entry and icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(METALLICHE_APP_ID));
    return RunGuarded([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
