#pragma once

#include "platform/ui/description_reader.h"
#include "platform/ui/form.h"
#include "platform/ui/notify_event.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The application object: owns the forms, runs the event loop, reports the
// errors that leave an event handler, and ends the program.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Nothing of its own: a hook for start-up work, which this program has none of.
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
            mainForm_ = form.get();
        }
        forms_.push_back(std::move(form));
    }

    // Shows the main form and handles events until Terminate's request is taken.
    void Run();
    // Posts the quit request, once: events queued before it are still handled.
    void Terminate();

    // Calls an event handler; an exception that leaves it is reported here and
    // goes no further.
    void Dispatch(const TNotifyEvent& handler, QObject* sender);
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);

    // The caption of the error box: see TitleFromExecutable.
    [[nodiscard]] QString Title() const { return title_; }
    [[nodiscard]] TForm* MainForm() const { return mainForm_; }

private:
    QString title_;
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

// The text of that box, for an exception raised in `module`.
[[nodiscard]] QString StartupFailureText(const std::exception& error, const QString& module);
