// SPDX-License-Identifier: GPL-3.0-or-later
// SequenceTerm and the whole command on each class of input, beside the plain
// step-by-step loop on the same inputs; and the command's error path. Once they
// have run, what each computed is checked against the plain loop.
#include "checks.h"

#include "calculation/calculation.h"
#include "platform/runtime/exceptions.h"
#include "sequence/sequence.h"
#include "support/plain_sequence.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

struct Term {
    std::int64_t value = 0;
    bool tooLarge = false;
};

// What each benchmark computed last, by input class.
std::map<std::string, Term> fastTerms, plainTerms;
std::map<std::string, CalculationResult> shown;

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
    Term term;
    for (auto _ : state) {
        term.tooLarge = false;
        term.value = SequenceTerm(input.p, input.f0, input.f1, input.n, term.tooLarge);
        benchmark::DoNotOptimize(term);
    }
    fastTerms[input.name] = term;
}

void BM_PlainLoop(benchmark::State& state, InputClass input)
{
    Term term;
    for (auto _ : state) {
        term.tooLarge = false;
        term.value = PlainSequenceTerm(input.p, input.f0, input.f1, input.n, term.tooLarge);
        benchmark::DoNotOptimize(term);
    }
    plainTerms[input.name] = term;
}

void BM_Calculate(benchmark::State& state, InputClass input)
{
    const std::string p = std::to_string(input.p);
    const std::string f0 = std::to_string(input.f0);
    const std::string f1 = std::to_string(input.f1);
    const std::string n = std::to_string(input.n);
    CalculationResult result;
    for (auto _ : state) {
        result = Calculate(p, f0, f1, n);
        benchmark::DoNotOptimize(result);
    }
    shown[input.name] = result;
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
    if (rejections != state.iterations()) {
        checks::Fail(state, "a call was not rejected");
    }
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

// F(n) as the fast and the plain computation found it, and as the command
// showed it: F(n) itself, or the bound's text when F(n) or F(n+1) exceeds it.
void CheckAgainstThePlainLoop()
{
    for (const InputClass& input : inputClasses) {
        const auto plain = plainTerms.find(input.name);
        if (plain == plainTerms.end()) {
            continue;  // not selected
        }
        const Term expected = plain->second;
        if (const auto fast = fastTerms.find(input.name); fast != fastTerms.end()) {
            if (fast->second.tooLarge != expected.tooLarge ||
                (!expected.tooLarge && fast->second.value != expected.value)) {
                checks::Fail(std::string("SequenceTerm differs from the plain loop on ") + input.name);
            }
        }
        if (const auto result = shown.find(input.name); result != shown.end()) {
            const bool termShown = !expected.tooLarge && result->second.term == std::to_string(expected.value);
            if (result->second.index != std::to_string(input.n) ||
                !(termShown || result->second.term == TooLargeText)) {
                checks::Fail(std::string("Calculate shows another F(n) on ") + input.name);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return checks::RunAndCheck(argc, argv, CheckAgainstThePlainLoop);
}
