// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs beside a plain Qt window with the same controls built in
// code (plain_window.cpp, the program plain_calculator):
// - start-up of the shipped program, from its spawn to its first frame with
//   content as the display server sees it (first_frame.cpp), with peak memory
//   and the shared objects mapped, in interleaved pairs (ours and plain in a
//   shuffled order) on a real X server (Xvfb with openbox) and on a headless
//   Wayland compositor (weston), each started here when installed; our peak
//   on Wayland at most 1.15 times our peak on X11;
// - one click of "Calcola" that changes every result field, offscreen, after
//   which each of them must show its new text on the screen.
// Any failed check fails the benchmark and gives exit code 1. --pairs=N sets
// the number of start-up pairs (41).
#include "checks.h"
#include "plain_window.h"
#include "weston_session.h"
#include "x_session.h"

#include "platform/ui/controls/application.h"
#include "platform/ui/streaming/description_reader.h"
#include "window/form1.h"

#include <benchmark/benchmark.h>

#include <QScreen>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

int pairs = 41;

// Our program's median peak on X11, once that benchmark has run: on Wayland it
// may take at most this much more.
double x11PeakKiB = 0;
constexpr double waylandPeakAllowance = 1.15;

struct Start {
    double milliseconds = 0;
    double peakKiB = 0;
    double sharedObjects = 0;
};

// This process's environment without the display variables, and `own` added.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& own)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        bool display = false;
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR="}) {
            display = display || std::strncmp(*variable, name, std::strlen(name)) == 0;
        }
        if (!display) {
            environment.emplace_back(*variable);
        }
    }
    environment.insert(environment.end(), own.begin(), own.end());
    return environment;
}

// first_frame MODE PROGRAM: false unless it saw the program's first frame.
// first_frame's exit code when its view of the display, not the program, failed.
constexpr int watchLost = 3;

// One start seen by first_frame; its exit code, or -1 when it could not run.
int WatchOnce(const char* mode, const char* program, std::vector<std::string> environment, Start& start)
{
    int ends[2];
    if (pipe(ends) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    std::string watcher = METALLICHE_FIRST_FRAME;
    std::string modeText = mode;
    std::string programText = program;
    char* const arguments[] = {watcher.data(), modeText.data(), programText.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, watcher.c_str(), &actions, nullptr, arguments, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    char chunk[256];
    for (ssize_t got = 0; spawned == 0 && (got = read(ends[0], chunk, sizeof chunk)) > 0;) {
        output.append(chunk, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    if (WEXITSTATUS(status) != 0) {
        return WEXITSTATUS(status);
    }
    return std::sscanf(output.c_str(), "%lf %lf %lf", &start.milliseconds, &start.peakKiB, &start.sharedObjects) == 3
               ? 0
               : -1;
}

// A start and its first frame, once more where the watch lost its view (now
// and then weston's protocol dump ends early on a loaded machine).
bool StartOnce(const char* mode, const char* program, const std::vector<std::string>& environment, Start& start)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int status = WatchOnce(mode, program, environment, start);
        if (status != watchLost) {
            return status == 0;
        }
    }
    return false;
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// Pairs of starts, ours and plain in a shuffled order within each pair; the
// median of the per-pair ratios, with the quartiles as its spread.
void StartupPairs(benchmark::State& state, const char* mode, const std::vector<std::string>& environment)
{
    std::mt19937 shuffle(20261218);
    std::vector<double> ours, plain, timeRatio, memoryRatio, oursObjects, plainObjects, oursKiB, plainKiB;
    for (auto _ : state) {
        for (int pair = 0; pair < pairs; ++pair) {
            Start layerStart, plainStart;
            const bool layerFirst = shuffle() % 2 == 0;
            for (const bool layer : {layerFirst, !layerFirst}) {
                if (!StartOnce(mode, layer ? METALLICHE_PROGRAM : METALLICHE_PLAIN_PROGRAM, environment,
                               layer ? layerStart : plainStart)) {
                    checks::Fail(state, std::string(layer ? "metalliche" : "plain_calculator") +
                                            " showed no first frame");
                    return;
                }
            }
            ours.push_back(layerStart.milliseconds);
            plain.push_back(plainStart.milliseconds);
            timeRatio.push_back(layerStart.milliseconds / plainStart.milliseconds);
            memoryRatio.push_back(layerStart.peakKiB / plainStart.peakKiB);
            oursKiB.push_back(layerStart.peakKiB);
            plainKiB.push_back(plainStart.peakKiB);
            oursObjects.push_back(layerStart.sharedObjects);
            plainObjects.push_back(plainStart.sharedObjects);
        }
        state.SetIterationTime(Quantile(ours, 0.5) / 1000);
    }
    state.counters["pairs"] = pairs;
    state.counters["ours_ms"] = Quantile(ours, 0.5);
    state.counters["plain_ms"] = Quantile(plain, 0.5);
    state.counters["ratio"] = Quantile(timeRatio, 0.5);
    state.counters["ratio_q1"] = Quantile(timeRatio, 0.25);
    state.counters["ratio_q3"] = Quantile(timeRatio, 0.75);
    state.counters["ours_rss_MiB"] = Quantile(oursKiB, 0.5) / 1024;  // ru_maxrss is in KiB
    state.counters["plain_rss_MiB"] = Quantile(plainKiB, 0.5) / 1024;
    state.counters["rss_ratio"] = Quantile(memoryRatio, 0.5);
    state.counters["so_ours"] = Quantile(oursObjects, 0.5);
    state.counters["so_plain"] = Quantile(plainObjects, 0.5);
    const double peakKiB = Quantile(oursKiB, 0.5);
    if (std::strcmp(mode, "x11") == 0) {
        x11PeakKiB = peakKiB;
    } else if (x11PeakKiB > 0) {
        state.counters["rss_to_x11"] = peakKiB / x11PeakKiB;
        if (peakKiB > waylandPeakAllowance * x11PeakKiB) {
            checks::Fail(state, "peak memory on Wayland " + std::to_string(peakKiB / x11PeakKiB) +
                                    " times that on X11");
        }
    }
}

void BM_Startup_X11(benchmark::State& state)
{
    const XSession session;
    if (!session.Available()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    StartupPairs(state, "x11", EnvironmentWith({"DISPLAY=" + session.Display(), "QT_QPA_PLATFORM=xcb"}));
}

void BM_Startup_Wayland(benchmark::State& state)
{
    const WestonSession session;
    if (!session.Available()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    StartupPairs(state, "wayland",
                 EnvironmentWith({"WAYLAND_DISPLAY=" + session.Socket(), "XDG_RUNTIME_DIR=" + session.RuntimeDirectory(),
                                  "QT_QPA_PLATFORM=wayland"}));
}

// Whether the screen shows `field` as it would paint itself now, where no
// sibling lies above it and inside its frame.
bool ShownOnScreen(QWidget* window, QWidget* field)
{
    QRegion visible(field->rect().adjusted(3, 3, -3, -3));
    const QObjectList& siblings = field->parentWidget()->children();
    for (auto above = siblings.begin() + siblings.indexOf(field) + 1; above != siblings.end(); ++above) {
        if (auto* widget = qobject_cast<QWidget*>(*above); widget && widget->isVisible()) {
            visible -= QRegion(widget->geometry().translated(-field->pos()));
        }
    }
    const QPoint origin = field->mapTo(window, QPoint(0, 0));
    const QImage screen = window->screen()->grabWindow(window->winId(), origin.x(), origin.y(), field->width(),
                                                       field->height()).toImage();
    const QImage painted = field->grab().toImage();
    for (const QRect& part : visible) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                if (screen.pixel(x, y) != painted.pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Clicks "Calcola" on inputs that alternate between two examples whose four
// results all differ (n written back, F(n), F(n+1) and the gcd, 1 or 2), so
// that every click changes Edit4..Edit7; after each click, untimed, each of
// them must hold its new text and show it on the screen.
void ClickAndCheck(benchmark::State& state, QWidget* window, QPushButton* calcola,
                   const std::array<QLineEdit*, 7>& fields)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        checks::Fail(state, "the window was not exposed");
        return;
    }
    fields[0]->setText(QStringLiteral("1"));
    fields[1]->setText(QStringLiteral("0"));
    const QString seeds[] = {QStringLiteral("1"), QStringLiteral("2")};
    const QString indices[] = {QStringLiteral("-42"), QStringLiteral("-41")};
    const std::array<QString, 4> results[] = {
        {QStringLiteral("42"), QStringLiteral("267914296"), QStringLiteral("433494437"), QStringLiteral("1")},
        {QStringLiteral("41"), QStringLiteral("331160282"), QStringLiteral("535828592"), QStringLiteral("2")}};
    QCoreApplication::processEvents();
    std::size_t example = 0;
    for (auto _ : state) {
        example = 1 - example;
        fields[2]->setText(seeds[example]);
        fields[3]->setText(indices[example]);
        QTest::mouseClick(calcola, Qt::LeftButton);
        QCoreApplication::processEvents();  // the fields repaint
        state.PauseTiming();
        std::string problem;
        for (std::size_t i = 0; i < 4 && problem.empty(); ++i) {
            QLineEdit* field = fields[3 + i];
            if (field->text() != results[example][i]) {
                problem = "Edit" + std::to_string(4 + i) + " holds " + field->text().toStdString() + ", not " +
                          results[example][i].toStdString();
            } else if (!ShownOnScreen(window, field)) {
                problem = "Edit" + std::to_string(4 + i) + " does not show its new text";
            }
        }
        state.ResumeTiming();
        if (!problem.empty()) {
            checks::Fail(state, problem);
        }
    }
}

void BM_CalcolaClick_Layer(benchmark::State& state)
{
    TForm1 form;
    ReadFormDescription(form);
    ClickAndCheck(state, &form, form.Button1,
                  {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7});
}

void BM_CalcolaClick_Plain(benchmark::State& state)
{
    PlainWindow plain = BuildPlainWindow();
    ClickAndCheck(state, plain.window.get(), plain.calcola, plain.edits);
}

}  // namespace

BENCHMARK(BM_Startup_X11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Startup_Wayland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalcolaClick_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcolaClick_Plain)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) {
            pairs = std::max(1, std::atoi(argv[i] + 8));
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application(count, arguments.data());
    return checks::RunAndCheck(count, arguments.data());
}
