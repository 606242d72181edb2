// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the shipped program beside the plain window's program, from the
// spawn to the first frame with content as the display server sees it
// (first_frame/), with peak memory and the shared objects mapped, in
// interleaved pairs (ours and plain in a shuffled order), on the X server and
// the Wayland compositor that bench/window_bench.sh starts; our peak on
// Wayland at most 1.15 times our peak on X11. Then in the sessions of GNOME
// (X11 and Wayland) and XFCE (X11), as each starts its programs, beside the
// plain window in the same session and ours in the bare one: ours there at
// most 1.05 times ours bare, and below the plain window's.
#include "checks.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Our program's median peak on X11, once that benchmark has run: on Wayland it
// may take at most this much more.
double x11PeakKiB = 0;
constexpr double waylandPeakAllowance = 1.15;

struct Start {
    double milliseconds = 0;
    double peakKiB = 0;
    double sharedObjects = 0;
};

// This process's environment without the display's and the desktop's
// variables (a bare session's, whatever desktop the benchmark runs on), and
// `own` added.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& own)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        bool display = false;
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR=",
                                 "XDG_CURRENT_DESKTOP=", "XDG_SESSION_DESKTOP=", "DESKTOP_SESSION=",
                                 "XDG_SESSION_TYPE=", "KDE_FULL_SESSION=", "KDE_SESSION_VERSION=",
                                 "GNOME_DESKTOP_SESSION_ID=", "QT_QPA_PLATFORMTHEME=", "GTK_THEME="}) {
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
        for (int pair = 0; pair < startupPairs; ++pair) {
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
    state.counters["pairs"] = startupPairs;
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

// In a desktop's session ours may take at most this much more than in the
// bare session of the same window system, in time and in peak memory.
constexpr double desktopAllowance = 1.05;
// Times are compared from this many triples on; fewer (the test command's
// brief run) tell noise, and only the memory is checked then.
constexpr int timedTriples = 11;

// Triples of starts in a shuffled order within each: ours in the desktop's
// session, the plain window in the same session, and ours in the bare session
// of the same window system. The medians of the per-triple ratios, with the
// quartiles as their spread.
void DesktopTriples(benchmark::State& state, const char* mode, const std::vector<std::string>& desktop,
                    const std::vector<std::string>& bare)
{
    std::mt19937 shuffle(20270103);
    enum Run { oursThere, plainThere, oursBare };
    std::vector<double> ms[3], kib[3], objects[3], timeToBare, memoryToBare, timeToPlain, memoryToPlain;
    for (auto _ : state) {
        for (int triple = 0; triple < startupPairs; ++triple) {
            Start starts[3];
            std::vector<Run> order{oursThere, plainThere, oursBare};
            std::shuffle(order.begin(), order.end(), shuffle);
            for (const Run run : order) {
                const bool ours = run != plainThere;
                if (!StartOnce(mode, ours ? METALLICHE_PROGRAM : METALLICHE_PLAIN_PROGRAM,
                               run == oursBare ? bare : desktop, starts[run])) {
                    checks::Fail(state, std::string(ours ? "metalliche" : "plain_calculator") +
                                            (run == oursBare ? " in the bare session" : " in the desktop's session") +
                                            " showed no first frame");
                    return;
                }
            }
            for (const Run run : {oursThere, plainThere, oursBare}) {
                ms[run].push_back(starts[run].milliseconds);
                kib[run].push_back(starts[run].peakKiB);
                objects[run].push_back(starts[run].sharedObjects);
            }
            timeToBare.push_back(starts[oursThere].milliseconds / starts[oursBare].milliseconds);
            memoryToBare.push_back(starts[oursThere].peakKiB / starts[oursBare].peakKiB);
            timeToPlain.push_back(starts[oursThere].milliseconds / starts[plainThere].milliseconds);
            memoryToPlain.push_back(starts[oursThere].peakKiB / starts[plainThere].peakKiB);
        }
        state.SetIterationTime(Quantile(ms[oursThere], 0.5) / 1000);
    }
    state.counters["triples"] = startupPairs;
    state.counters["ours_ms"] = Quantile(ms[oursThere], 0.5);
    state.counters["ours_ms_q1"] = Quantile(ms[oursThere], 0.25);
    state.counters["ours_ms_q3"] = Quantile(ms[oursThere], 0.75);
    state.counters["bare_ms"] = Quantile(ms[oursBare], 0.5);
    state.counters["bare_ms_q1"] = Quantile(ms[oursBare], 0.25);
    state.counters["bare_ms_q3"] = Quantile(ms[oursBare], 0.75);
    state.counters["plain_ms"] = Quantile(ms[plainThere], 0.5);
    state.counters["to_bare"] = Quantile(timeToBare, 0.5);
    state.counters["to_bare_q1"] = Quantile(timeToBare, 0.25);
    state.counters["to_bare_q3"] = Quantile(timeToBare, 0.75);
    state.counters["to_plain"] = Quantile(timeToPlain, 0.5);
    state.counters["ours_rss_MiB"] = Quantile(kib[oursThere], 0.5) / 1024;
    state.counters["bare_rss_MiB"] = Quantile(kib[oursBare], 0.5) / 1024;
    state.counters["plain_rss_MiB"] = Quantile(kib[plainThere], 0.5) / 1024;
    state.counters["rss_to_bare"] = Quantile(memoryToBare, 0.5);
    state.counters["rss_to_bare_q1"] = Quantile(memoryToBare, 0.25);
    state.counters["rss_to_bare_q3"] = Quantile(memoryToBare, 0.75);
    state.counters["rss_to_plain"] = Quantile(memoryToPlain, 0.5);
    state.counters["so_ours"] = Quantile(objects[oursThere], 0.5);
    state.counters["so_bare"] = Quantile(objects[oursBare], 0.5);
    state.counters["so_plain"] = Quantile(objects[plainThere], 0.5);
    // What failed, with its figures: the counters are not shown then.
    std::string failed;
    const auto check = [&failed](const char* what, const std::vector<double>& ratios, double limit, bool strict) {
        const double median = Quantile(ratios, 0.5);
        if (strict ? median >= limit : median > limit) {
            char line[160];
            std::snprintf(line, sizeof line, "%s%s %.3f times (quartiles %.3f to %.3f)", failed.empty() ? "" : "; ",
                          what, median, Quantile(ratios, 0.25), Quantile(ratios, 0.75));
            failed += line;
        }
    };
    check("peak memory to the bare session's", memoryToBare, desktopAllowance, false);
    check("peak memory to the plain window's", memoryToPlain, 1, true);
    if (startupPairs >= timedTriples) {
        check("start-up to the bare session's", timeToBare, desktopAllowance, false);
        check("start-up to the plain window's", timeToPlain, 1, true);
    }
    if (!failed.empty()) {
        char figures[200];
        std::snprintf(figures, sizeof figures, " [medians: ours %.1f ms %.1f MiB %.0f objects, bare %.1f ms %.1f MiB %.0f, plain %.1f ms %.1f MiB %.0f]",
                      Quantile(ms[oursThere], 0.5), Quantile(kib[oursThere], 0.5) / 1024, Quantile(objects[oursThere], 0.5),
                      Quantile(ms[oursBare], 0.5), Quantile(kib[oursBare], 0.5) / 1024, Quantile(objects[oursBare], 0.5),
                      Quantile(ms[plainThere], 0.5), Quantile(kib[plainThere], 0.5) / 1024, Quantile(objects[plainThere], 0.5));
        checks::Fail(state, failed + figures);
    }
}

// The session that bench/window_bench.sh started, as it names it.
std::string Session(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// A program's environment in the bare session of each window system, empty
// (with the reason given to `state`) where bench/window_bench.sh started none.
std::vector<std::string> X11Session(benchmark::State& state)
{
    const std::string display = Session("METALLICHE_BENCH_X11_DISPLAY");
    if (display.empty()) {
        state.SkipWithError("no X session: run it through bench/window_bench.sh, with Xvfb and openbox installed");
        return {};
    }
    return EnvironmentWith({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
}

std::vector<std::string> WaylandSession(benchmark::State& state)
{
    const std::string runtime = Session("METALLICHE_BENCH_WAYLAND_RUNTIME");
    const std::string socket = Session("METALLICHE_BENCH_WAYLAND_SOCKET");
    if (runtime.empty() || socket.empty()) {
        state.SkipWithError("no Wayland session: run it through bench/window_bench.sh, with weston installed");
        return {};
    }
    return EnvironmentWith({"WAYLAND_DISPLAY=" + socket, "XDG_RUNTIME_DIR=" + runtime, "QT_QPA_PLATFORM=wayland"});
}

// A bare session's environment with what a desktop's session manager sets
// for the programs it starts (the session bus and the settings daemon are
// bench/window_bench.sh's).
std::vector<std::string> DesktopSession(std::vector<std::string> bare, const std::string& desktop,
                                        const std::string& session, const std::string& type)
{
    for (const std::string& variable : {"XDG_CURRENT_DESKTOP=" + desktop, "XDG_SESSION_DESKTOP=" + session,
                                        "DESKTOP_SESSION=" + session, "XDG_SESSION_TYPE=" + type}) {
        bare.push_back(variable);
    }
    return bare;
}

void BM_Startup_X11(benchmark::State& state)
{
    if (const auto session = X11Session(state); !session.empty()) {
        StartupPairs(state, "x11", session);
    }
}

void BM_Startup_Wayland(benchmark::State& state)
{
    if (const auto session = WaylandSession(state); !session.empty()) {
        StartupPairs(state, "wayland", session);
    }
}

void BM_Startup_GnomeX11(benchmark::State& state)
{
    if (const auto bare = X11Session(state); !bare.empty()) {
        DesktopTriples(state, "x11", DesktopSession(bare, "GNOME", "gnome-xorg", "x11"), bare);
    }
}

void BM_Startup_XfceX11(benchmark::State& state)
{
    if (const auto bare = X11Session(state); !bare.empty()) {
        DesktopTriples(state, "x11", DesktopSession(bare, "XFCE", "xfce", "x11"), bare);
    }
}

void BM_Startup_GnomeWayland(benchmark::State& state)
{
    if (const auto bare = WaylandSession(state); !bare.empty()) {
        DesktopTriples(state, "wayland", DesktopSession(bare, "GNOME", "gnome", "wayland"), bare);
    }
}

}  // namespace

// X11 first: the Wayland peak is compared with its figure.
BENCHMARK(BM_Startup_X11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Startup_Wayland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Startup_GnomeX11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Startup_XfceX11)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Startup_GnomeWayland)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
