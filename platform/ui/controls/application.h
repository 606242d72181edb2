// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/controls/form.h"
#include "platform/ui/controls/report_text.h"
#include "platform/ui/native/native.h"
#include "platform/ui/streaming/description_reader.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The application object: owns the forms, runs the event loop, reports the
// errors that leave an event handler, and ends the program.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // The program has no command line: only argv[0] is passed on, so that Qt's
    // own options (-reverse, -style, ...) change nothing.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // A start-up step that is empty by design: the program installs no hook here.
    void Initialize() {}

    // Creates a form of class T from its stored description and stores it in
    // `reference`. The first form created becomes the main form. A failure frees
    // the half-made form, clears `reference` and propagates.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        try {
            ReadFormDescription(*form);
        } catch (...) {
            reference = nullptr;
            throw;
        }
        if (!mainForm_) {
            BecomeMainForm(*form);
        }
        forms_.push_back(std::move(form));
    }

    // Shows the main form and handles events until Terminate's request is taken.
    void Run();
    // Posts the quit request, once: events queued before it are still handled.
    void Terminate();

    // Reports an exception that left an event handler: the error box.
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);

    // Qt's own windows (the error box, a field's context menu) in the user's
    // light or dark preference (PrefersDark), where Qt's platform theme gives
    // no colours of its own; the form and its controls look the same in both.
    // `desktopPrefersDark` is the desktop's setting, where one is read.
    void FollowColourPreference(std::optional<bool> desktopPrefersDark);

    // The caption of the error box: see TitleFromExecutable.
    [[nodiscard]] QString Title() const { return title_; }
    [[nodiscard]] TForm* MainForm() const { return mainForm_; }

private:
    // Closing the main form, or losing its window, ends the program.
    void BecomeMainForm(TForm& form);

    QString title_;
    QTranslator qtTranslator_;
    Native::DestroyedWindowWatch destroyedWatch_;
    bool terminating_ = false;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The title an executable at `path` gives the application: its name without
// folder, cut before its first '.', every character after the first in lower case.
[[nodiscard]] QString TitleFromExecutable(const QString& path);

// The program's last resort: runs its start-up and loop, and for an exception
// that escapes shows the "Application Error" box and gives exit code 1.
int RunGuarded(const std::function<void()>& program);
