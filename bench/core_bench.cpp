// SPDX-License-Identifier: GPL-3.0-or-later
// SequenceTerm and the whole command on each class of input, beside the plain
// step-by-step loop on the same inputs; and the command's error path.
#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "sequence/sequence.h"
#include "support/plain_sequence.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

struct InputClass {
    const char* name;
    std::int32_t p, f0, f1;
    std::int64_t n;
    bool plainTakesSeconds;  // then the plain loop gets one pass only
};

constexpr InputClass inputClasses[] = {
    {"fibonacci_n10", 1, 0, 1, 10, false},
    {"fibonacci_n44", 1, 0, 1, 44, false},
    {"longest_descent_n2147483647", 1, 1836311903, -1134903170, 2147483647, false},
    {"large_p_n2147483647", 2147483647, 1, 1, 2147483647, false},
    {"p0_n2147483647", 0, 1000000000, -1000000000, 2147483647, true},
    {"zero_seeds_n2147483647", 7, 0, 0, 2147483647, true},
};

void BM_SequenceTerm(benchmark::State& state, InputClass input)
{
    for (auto _ : state) {
        bool tooLarge = false;
        benchmark::DoNotOptimize(SequenceTerm(input.p, input.f0, input.f1, input.n, tooLarge));
        benchmark::DoNotOptimize(tooLarge);
    }
}

void BM_PlainLoop(benchmark::State& state, InputClass input)
{
    for (auto _ : state) {
        bool tooLarge = false;
        benchmark::DoNotOptimize(PlainSequenceTerm(input.p, input.f0, input.f1, input.n, tooLarge));
        benchmark::DoNotOptimize(tooLarge);
    }
}

void BM_Calculate(benchmark::State& state, InputClass input)
{
    const std::string p = std::to_string(input.p);
    const std::string f0 = std::to_string(input.f0);
    const std::string f1 = std::to_string(input.f1);
    const std::string n = std::to_string(input.n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(p, f0, f1, n));
    }
}

// The error path: the first text rejected, the exception and its message.
void BM_CalculateRejected(benchmark::State& state, std::string rejected)
{
    std::int64_t rejections = 0;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(Calculate(rejected, "0", "1", "10"));
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.Message().data());
            ++rejections;
        }
    }
    state.counters["rejected_per_call"] = benchmark::Counter(static_cast<double>(rejections),
                                                             benchmark::Counter::kAvgIterations);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("CalculateRejected/abc", BM_CalculateRejected, std::string("abc"));
    benchmark::RegisterBenchmark("CalculateRejected/4066_characters", BM_CalculateRejected, std::string(4066, 'x'));
    for (const InputClass& input : inputClasses) {
        benchmark::RegisterBenchmark((std::string("SequenceTerm/") + input.name).c_str(),
                                     BM_SequenceTerm, input);
        benchmark::RegisterBenchmark((std::string("Calculate/") + input.name).c_str(),
                                     BM_Calculate, input);
        auto* plain = benchmark::RegisterBenchmark(
            (std::string("PlainLoop/") + input.name).c_str(), BM_PlainLoop, input);
        if (input.plainTakesSeconds) {
            plain->Iterations(1);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
