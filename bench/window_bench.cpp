// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs beside a plain Qt window with the same controls built in
// code: start-up to the first painted frame with peak memory (a new process
// each time), and one click of "Calcola" until every field is updated and
// repainted. Runs on Qt's offscreen platform.
#include "plain_window.h"

#include "platform/ui/application.h"
#include "platform/ui/description_reader.h"
#include "window/form1.h"

#include <benchmark/benchmark.h>

#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>

extern char** environ;

namespace {

std::string ProbePath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe").string();
}

// Seconds from spawning the probe to its "painted" line; its peak RSS in KiB.
bool StartOnce(const char* mode, double& seconds, long& peakKiB)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string probe = ProbePath();
    char* const arguments[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    char line[16] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    peakKiB = usage.ru_maxrss;
    return got > 0 && std::string(line).starts_with("painted") && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstPaint(benchmark::State& state, const char* mode)
{
    long peakSum = 0;
    for (auto _ : state) {
        double seconds = 0;
        long peakKiB = 0;
        if (!StartOnce(mode, seconds, peakKiB)) {
            state.SkipWithError("the probe did not paint");
            return;
        }
        state.SetIterationTime(seconds);
        peakSum += peakKiB;
    }
    state.counters["peak_RSS_KiB"] = static_cast<double>(peakSum) / static_cast<double>(state.iterations());
}

void SetExample(const std::array<QLineEdit*, 4>& inputs)
{
    const char* texts[] = {"1", "0", "1", "43"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i]->setText(QString::fromLatin1(texts[i]));
    }
}

void ClickAndRepaint(benchmark::State& state, QWidget* window, QPushButton* calcola)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    for (auto _ : state) {
        QTest::mouseClick(calcola, Qt::LeftButton);
        QCoreApplication::processEvents();  // the fields repaint
    }
}

void BM_CalcolaClick_Layer(benchmark::State& state)
{
    TForm1 form;
    ReadFormDescription(form);
    SetExample({form.Edit1, form.Edit2, form.Edit3, form.Edit4});
    ClickAndRepaint(state, &form, form.Button1);
    if (form.Edit5->Text() != "433494437") {
        state.SkipWithError("wrong result");
    }
}

void BM_CalcolaClick_Plain(benchmark::State& state)
{
    PlainWindow plain = BuildPlainWindow();
    SetExample({plain.edits[0], plain.edits[1], plain.edits[2], plain.edits[3]});
    ClickAndRepaint(state, plain.window.get(), plain.calcola);
    if (plain.edits[4]->text() != "433494437") {
        state.SkipWithError("wrong result");
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartupToFirstPaint, layer, "layer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, plain, "plain")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CalcolaClick_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcolaClick_Plain)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the probes inherit it
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
