#include "platform/ui/application.h"
#include "window/form1.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// While the application object starts, Qt's messages wait here: if no display
// can be opened, Qt ends the process with abort() after a fatal message, and
// one clear line with exit code 1 is the better answer. Otherwise they go on
// to Qt's own handler.
QStringList startupMessages;
QtMessageHandler qtHandler = nullptr;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("metalliche: no display to show the window on\n", stderr);
        std::_Exit(1);
    }
    startupMessages << qFormatLogMessage(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    qtHandler = qInstallMessageHandler(HoldStartupMessage);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QString& message : startupMessages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    // Lets the desktop match the window to its desktop entry and icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(METALLICHE_APP_ID));
    return RunGuarded([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
