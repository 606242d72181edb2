// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the ways out, and the last-resort report of a failed start.
#include "gui_support.h"

#include "platform/ui/controls/application.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

// A form whose stored description is broken, and one with none stored.
class TBrokenForm : public TForm {
    Q_OBJECT
};

// Q_OBJECT gives the class its own name at run time, which the error message is expected to quote.
// Since the class is declared in a .cpp file, its moc output is included at the end.
class TUndescribedForm : public TForm {
    Q_OBJECT
};

namespace {

// The cases fix the rules: the directory goes, the first dot cuts, so Succ.v2.bin gives Succ, and
// a name all in capitals keeps only its first one, accented letters included. A name in small
// letters stays as it is, and one that starts with a dot gives an empty title.
TEST(ApplicationTitle, IsTheExecutableNameCutAtItsFirstDot)
{
    struct Case { const char* path; const char* title; };
    for (const auto [path, title] : {Case{"C:/PROGRAMS/CALC.EXE", "Calc"}, Case{"/usr/bin/metalliche", "metalliche"},
                                     Case{"/opt/Succ.v2.bin", "Succ"}, Case{"MAIUSCOLO", "Maiuscolo"},
                                     Case{"/x/ÀÈÌ", "Àèì"}, Case{"/x/.hidden", ""}}) {
        EXPECT_EQ(TitleFromExecutable(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
    EXPECT_EQ(Application->Title(), TitleFromExecutable(QCoreApplication::applicationFilePath()));
}

// The one main window of the run, created as the program creates it.
TForm1* MainForm()
{
    // Form1 outlives the single test, so the first caller creates the form and later tests get the
    // same one, with whatever state the earlier tests left in it.
    if (!Form1) {
        Application->CreateForm(Form1);
    }
    EXPECT_EQ(Application->MainForm(), Form1);
    return Form1;
}

// Queues a press and a release and returns before either is handled, unlike QTest::mouseClick. The
// event queue takes ownership of the events, so they must come from new.
void PostClick(QWidget* button)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    // The second button argument is what is still held down after the event: the left button for
    // the press, none for the release.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// All four ways use the same form, and each pass ends with it hidden, so the test also shows that
// Run can be called again after a quit.
TEST(ApplicationLifecycle, EveryWayOutEndsTheLoop)
{
    struct WayOut { const char* name; std::function<void(TForm1&)> take; };
    const WayOut waysOut[] = {
        {"a click on Esci", [](TForm1& form) { QTest::mouseClick(form.Button2, Qt::LeftButton); }},
        {"Enter on Esci", [](TForm1& form) { QTest::keyClick(form.Button2, Qt::Key_Return); }},
        {"Space on Esci", [](TForm1& form) { QTest::keyClick(form.Button2, Qt::Key_Space); }},
        {"closing the window", [](TForm1& form) { form.close(); }},
    };
    TForm1* form = MainForm();
    for (const auto& [name, take] : waysOut) {
        SCOPED_TRACE(name);
        bool tookTheWayOut = false;
        // The timer can fire only once Run has started the loop. The function is copied by its own
        // capture because a structured binding cannot be captured directly before C++20.
        QTimer::singleShot(0, form, [&, take = take] {
            take(*form);
            tookTheWayOut = true;
        });
        // Should the way out not work, end the loop all the same and say so.
        bool stuck = false;
        // The timer is local to the pass, so it is destroyed with it and cannot end the loop of
        // the next one.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            stuck = true;
            QCoreApplication::quit();
        });
        rescue.start(5000);
        Application->Run();  // returns only once the quit request is taken
        EXPECT_TRUE(tookTheWayOut);
        EXPECT_FALSE(stuck);
        EXPECT_FALSE(form->isVisible());
    }
}

// Both clicks are in the queue before the loop starts, so the one on Esci is already waiting when
// the calculation begins. The results -4, 3 and 1 must still be in Edit5 to Edit7 after Run
// returns, here with n at the largest signed 32-bit value.
TEST(ApplicationLifecycle, CalcolaThenEsciInQuickSuccessionFinishesTheCalculation)
{
    TForm1* form = MainForm();
    SetInputs(*form, "0", "3", "-4", "2147483647");
    form->show();
    PostClick(form->Button1);
    PostClick(form->Button2);
    Application->Run();
    EXPECT_EQ(FieldTexts(*form), (std::vector<QString>{"0", "3", "-4", "2147483647", "-4", "3", "1"}));
}

TEST(ApplicationLifecycle, ClosingAnotherWindowDoesNotEndTheProgram)
{
    TForm1* form = MainForm();
    const auto other = NewForm();
    other->show();
    // Only the inner timer clears the flag, 20 ms after the other window has closed. If that
    // closing ended the loop, Run would return with the flag still true.
    bool quitTooEarly = true;
    QTimer::singleShot(0, form, [&] {
        other->close();
        QTimer::singleShot(20, form, [&] {
            quitTooEarly = false;
            form->close();
        });
    });
    Application->Run();
    EXPECT_FALSE(quitTooEarly);
}

TEST(StartupFailure, FreesTheHalfMadeFormAndClearsTheReference)
{
    auto* sentinel = reinterpret_cast<TBrokenForm*>(&Application);
    // The reference starts out non-null, so finding nullptr afterwards proves that CreateForm
    // cleared it. The pointer is only compared, never followed.
    TBrokenForm* broken = sentinel;
    EXPECT_THROW(Application->CreateForm(broken), EReadError);
    EXPECT_EQ(broken, nullptr);
    // A form left behind by the failed creation would still be listed among the top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<TBrokenForm*>(window));
    }

    TUndescribedForm* undescribed = nullptr;
    try {
        Application->CreateForm(undescribed);
        FAIL() << "created";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), "No description is stored for TUndescribedForm");
    }
}

TEST(StartupFailure, ShowsTheApplicationErrorBoxAndGivesExitCodeOne)
{
    // Neither of the codes expected from RunGuarded, 0 and 1, is -1, so a value left unset would
    // show.
    int exitCode = -1;
    const auto boxes = CloseBoxesDuring([&] {
        exitCode = RunGuarded([] {
            TBrokenForm* broken = nullptr;
            Application->CreateForm(broken);
            // Not reached: CreateForm throws first, and RunGuarded turns the exception into the
            // box and the exit code.
            Application->Run();
        });
    });
    EXPECT_EQ(exitCode, 1);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "Application Error");
    EXPECT_TRUE(boxes[0].stopIcon);
    EXPECT_EQ(boxes[0].buttonCount, 1);
    // The module is the executable's file name: gui_tests, gui_tests.exe on Windows.
    const QString module = QRegularExpression::escape(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // The address varies from run to run, so only its form is checked: 16 hexadecimal digits in
    // capitals. The module name is escaped beforehand so that the dot in gui_tests.exe matches
    // only a dot.
    const QRegularExpression text(QStringLiteral("^Exception EReadError in module %1 at [0-9A-F]{16}\\.\n"
                                                 "Line 3: TBrokenForm has no property Colour\\.$")
                                      .arg(module));
    EXPECT_TRUE(text.match(boxes[0].text).hasMatch()) << boxes[0].text.toStdString();

    // A start without an exception gives 0.
    EXPECT_EQ(RunGuarded([] {}), 0);
}

// The message already ends in a full stop, so the report must end with it unchanged, on a line of
// its own.
TEST(StartupFailure, AddsNoSecondFullStop)
{
    const EReadError error("Already complete.");
    EXPECT_TRUE(StartupFailureText(error, "m").endsWith("\nAlready complete."));
}

}  // namespace

#include "lifecycle_test.moc"
