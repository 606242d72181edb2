// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs beside a plain Qt window with the same controls built in
// code (plain_window.cpp):
// - start-up, spawn to the first painted frame, with peak memory and the shared
//   objects mapped, in interleaved pairs (ours and plain in a shuffled order),
//   on Qt's offscreen platform and on a real X server (Xvfb with openbox,
//   started here when they are installed);
// - one click of "Calcola" that changes every result field, until each of them
//   has repainted, offscreen.
#include "plain_window.h"
#include "x_session.h"

#include "platform/ui/application.h"
#include "platform/ui/description_reader.h"
#include "window/form1.h"

#include <benchmark/benchmark.h>

#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double seconds = 0;
    double peakKiB = 0;
    double sharedObjects = 0;
};

std::string ProbePath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe").string();
}

// The environment of the probes: ours, or with DISPLAY and the xcb platform.
std::vector<std::string> ProbeEnvironment(const std::string& display)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (display.empty() || (std::strncmp(*variable, "DISPLAY=", 8) != 0 &&
                                std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)) {
            environment.emplace_back(*variable);
        }
    }
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
        environment.emplace_back("QT_QPA_PLATFORM=xcb");
    }
    return environment;
}

// Spawns the probe in `mode` and waits for its "painted" line and its end.
bool StartOnce(const char* mode, std::vector<std::string> environment, Start& start)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string probe = ProbePath();
    std::string modeText = mode;
    char* const arguments[] = {probe.data(), modeText.data(), nullptr};
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    char line[32] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    start.peakKiB = static_cast<double>(usage.ru_maxrss);
    unsigned long objects = 0;
    const bool painted = got > 0 && std::sscanf(line, "painted %lu", &objects) == 1;
    start.sharedObjects = static_cast<double>(objects);
    return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
void StartupPairs(benchmark::State& state, const std::string& display)
{
    constexpr int pairs = 41;
    std::mt19937 shuffle(20261218);
    const std::vector<std::string> environment = ProbeEnvironment(display);
    std::vector<double> ours, plain, timeRatio, memoryRatio, oursObjects, plainObjects, oursKiB, plainKiB;
    for (auto _ : state) {
        for (int pair = 0; pair < pairs; ++pair) {
            Start layerStart, plainStart;
            const bool layerFirst = shuffle() % 2 == 0;
            for (const bool layer : {layerFirst, !layerFirst}) {
                if (!StartOnce(layer ? "layer" : "plain", environment, layer ? layerStart : plainStart)) {
                    state.SkipWithError("a probe did not paint");
                    return;
                }
            }
            ours.push_back(layerStart.seconds);
            plain.push_back(plainStart.seconds);
            timeRatio.push_back(layerStart.seconds / plainStart.seconds);
            memoryRatio.push_back(layerStart.peakKiB / plainStart.peakKiB);
            oursKiB.push_back(layerStart.peakKiB);
            plainKiB.push_back(plainStart.peakKiB);
            oursObjects.push_back(layerStart.sharedObjects);
            plainObjects.push_back(plainStart.sharedObjects);
        }
        state.SetIterationTime(Quantile(ours, 0.5));
    }
    state.counters["pairs"] = pairs;
    state.counters["ours_ms"] = 1000 * Quantile(ours, 0.5);
    state.counters["plain_ms"] = 1000 * Quantile(plain, 0.5);
    state.counters["ratio"] = Quantile(timeRatio, 0.5);
    state.counters["ratio_q1"] = Quantile(timeRatio, 0.25);
    state.counters["ratio_q3"] = Quantile(timeRatio, 0.75);
    state.counters["ours_rss_MiB"] = Quantile(oursKiB, 0.5) / 1024;  // ru_maxrss is in KiB
    state.counters["plain_rss_MiB"] = Quantile(plainKiB, 0.5) / 1024;
    state.counters["rss_ratio"] = Quantile(memoryRatio, 0.5);
    state.counters["so_ours"] = Quantile(oursObjects, 0.5);
    state.counters["so_plain"] = Quantile(plainObjects, 0.5);
}

void BM_StartupPairs_Offscreen(benchmark::State& state)
{
    StartupPairs(state, {});
}

void BM_StartupPairs_X11(benchmark::State& state)
{
    const XSession session;
    if (!session.Available()) {
        state.SkipWithError(session.Problem().c_str());
        return;
    }
    StartupPairs(state, session.Display());
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const std::array<QWidget*, 4>& watched) : watched_(watched)
    {
        for (QWidget* widget : watched_) {
            widget->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (std::size_t i = 0; i < watched_.size(); ++i) {
                counts_[i] += object == watched_[i] ? 1 : 0;
            }
        }
        return QObject::eventFilter(object, event);
    }

    [[nodiscard]] const std::array<std::int64_t, 4>& Counts() const { return counts_; }

private:
    std::array<QWidget*, 4> watched_;
    std::array<std::int64_t, 4> counts_{};
};

// Clicks "Calcola" on inputs that alternate between two examples whose four
// results all differ (n written back, F(n), F(n+1) and the gcd, 1 or 2), so
// that every click changes and repaints Edit4..Edit7; fails unless each of
// them repainted on every click.
void ClickAndRepaint(benchmark::State& state, QWidget* window, QPushButton* calcola,
                     const std::array<QLineEdit*, 7>& fields)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    fields[0]->setText(QStringLiteral("1"));
    fields[1]->setText(QStringLiteral("0"));
    const QString seeds[] = {QStringLiteral("1"), QStringLiteral("2")};
    const QString indices[] = {QStringLiteral("-42"), QStringLiteral("-41")};
    const QString terms[] = {QStringLiteral("267914296"), QStringLiteral("331160282")};
    QCoreApplication::processEvents();
    PaintCounter painted({fields[3], fields[4], fields[5], fields[6]});
    std::size_t example = 0;
    for (auto _ : state) {
        example = 1 - example;
        fields[2]->setText(seeds[example]);
        fields[3]->setText(indices[example]);
        QTest::mouseClick(calcola, Qt::LeftButton);
        QCoreApplication::processEvents();  // the fields repaint
        if (fields[4]->text() != terms[example]) {
            state.SkipWithError("wrong result");
            return;
        }
    }
    const char* names[] = {"Edit4_repaints_per_click", "Edit5_repaints_per_click", "Edit6_repaints_per_click",
                           "Edit7_repaints_per_click"};
    for (std::size_t i = 0; i < 4; ++i) {
        state.counters[names[i]] = benchmark::Counter(static_cast<double>(painted.Counts()[i]),
                                                      benchmark::Counter::kAvgIterations);
        if (painted.Counts()[i] < state.iterations()) {
            state.SkipWithError("a result field did not repaint on every click");
        }
    }
}

void BM_CalcolaClick_Layer(benchmark::State& state)
{
    TForm1 form;
    ReadFormDescription(form);
    ClickAndRepaint(state, &form, form.Button1,
                    {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7});
}

void BM_CalcolaClick_Plain(benchmark::State& state)
{
    PlainWindow plain = BuildPlainWindow();
    ClickAndRepaint(state, plain.window.get(), plain.calcola, plain.edits);
}

}  // namespace

BENCHMARK(BM_StartupPairs_Offscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartupPairs_X11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CalcolaClick_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcolaClick_Plain)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the offscreen probes inherit it
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
