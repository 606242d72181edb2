// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/application.h"

#include "platform/ui/controls/accessibility.h"
#include "platform/ui/controls/colour_preference.h"
#include "platform/ui/controls/desktop_settings.h"
#include "platform/ui/controls/error_box.h"
#include "platform/ui/controls/graphics.h"
#include "platform/ui/controls/menu_direction.h"
#include "platform/ui/streaming/notify_event.h"

#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

TApplication* Application = nullptr;

QString TitleFromExecutable(const QString& path)
{
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// What Qt is given of the command line: the program's name, no more. Qt keeps
// a reference to the count, so it must outlive the application object.
int& ProgramNameOnly(int argc)
{
    static int count = 0;
    count = std::min(argc, 1);
    return count;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(ProgramNameOnly(argc), argv),
      destroyedWatch_([this] { return mainForm_; }, Native::Gone::Destroyed, [this] { Terminate(); })
{
    Application = this;
    // The stored window's look, whatever style the environment names; Qt's
    // own dialogs share it.
    setStyle(Native::StandardStyleName());
    // GTK_THEME's preference until the desktop's settings tell theirs, below.
    FollowColourPreference(std::nullopt);
    // Qt's own texts (the fields' context menu, the box's button) in the
    // user's language; the program's own texts are those stored.
    if (qtTranslator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
    KeepMenusInTheLanguagesDirection(*this);
    TNotifyEvent::SetErrorHandler([this](const std::exception& error) { HandleException(error); });
    InstallAccessibleControls();
    title_ = TitleFromExecutable(applicationFilePath());
    Native::SubstituteMissingFonts();
    setWindowIcon(QIcon(QPixmap::fromImage(Graphics::XpmResource(QStringLiteral(":/MAINICON")))));
    // Closing the main form ends the program through Terminate, like every other way out.
    setQuitOnLastWindowClosed(false);
    // The caret's blinking, the double-click interval and the light or dark
    // preference, as the desktop sets them.
    FollowDesktopSettings(this, [this](std::optional<bool> prefersDark) { FollowColourPreference(prefersDark); });
}

TApplication::~TApplication()
{
    TNotifyEvent::SetErrorHandler(nullptr);
    forms_.clear();  // before the QApplication they live in
    Application = nullptr;
}

void TApplication::FollowColourPreference(std::optional<bool> desktopPrefersDark)
{
    if (Native::PlatformThemeGivesColours()) {
        return;
    }
    // A palette that sets no colour gives Qt's own back (its style's, light).
    setPalette(PrefersDark(desktopPrefersDark) ? Graphics::DarkStandardColours() : QPalette());
}

void TApplication::Run()
{
    terminating_ = false;
    if (mainForm_) {
        mainForm_->show();
    }
    exec();
}

// Qt closes every window when it takes the request, and closing the main form
// asks to terminate again; a second request would outlive the loop.
void TApplication::Terminate()
{
    if (!terminating_) {
        terminating_ = true;
        postEvent(this, new QEvent(QEvent::Quit));
    }
}

void TApplication::BecomeMainForm(TForm& form)
{
    mainForm_ = &form;
    connect(&form, &TForm::Closed, this, &TApplication::Terminate);
    // What a task bar or an iconified window shows: the application's title.
    form.setWindowIconText(title_);
}

void TApplication::HandleException(const std::exception& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error)
{
    // The main form's box, centred on it, even when another window is active or none is.
    ShowErrorBox(title_, ErrorReportText(error), mainForm_ ? static_cast<QWidget*>(mainForm_) : activeWindow());
}

int RunGuarded(const std::function<void()>& program)
{
    try {
        program();
        return 0;
    } catch (const std::exception& error) {
        const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        ShowErrorBox(QStringLiteral("Application Error"), StartupFailureText(error, module), nullptr);
        return 1;
    }
}
