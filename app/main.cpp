// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_messages.h"
#include "platform/ui/controls/application.h"
#include "platform/ui/native/native.h"
#include "window/form1.h"

int main(int argc, char* argv[])
{
    Native::KeepStandardStreamsOpen();
    Native::DrawInSharedMemory();  // before Qt loads its platform
    BeginStartupMessages();
    TApplication application(argc, argv);
    EndStartupMessages();
    // Lets the desktop match the window to its desktop entry and icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(METALLICHE_APP_ID));
    return RunGuarded([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
