// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// A benchmark checks the work it timed; a failed check marks the benchmark as
// failed in the report and makes the program's exit code 1.
namespace checks {

inline bool& AnyFailed()
{
    static bool failed = false;
    return failed;
}

inline void Fail(benchmark::State& state, const std::string& what)
{
    state.SkipWithError(what.c_str());
    AnyFailed() = true;
}

// A check made after the benchmarks have run.
inline void Fail(const std::string& what)
{
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    AnyFailed() = true;
}

// Runs the benchmarks the command line selects; 1 if a check failed.
inline int RunAndCheck(int argc, char** argv, void (*afterwards)() = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterwards) {
        afterwards();
    }
    return AnyFailed() ? 1 : 0;
}

}  // namespace checks
