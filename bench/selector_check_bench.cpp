#include <benchmark/benchmark.h>

#include <string>

#include "model/statements/selector_check.h"

using namespace vellicor::statements;

namespace {

constexpr std::size_t kMegabyte = 1'000'000;

void reportRate(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * bytes) / 1e6,
                                                benchmark::Counter::kIsRate);
}

// A selector pasted into the Selector field or an editor's field is checked whole before it is
// taken: an unknown pseudo-class of a megabyte of letters, whose alert names no nearest known one,
// should be told about as fast as a selector list of the same size is read.
void checkATypedSelectorWithAMegabytePseudoClass(benchmark::State& state)
{
    std::string selector = "a:";
    while (selector.size() < kMegabyte)
        selector += static_cast<char>('a' + selector.size() % 26);
    for (auto _ : state)
        benchmark::DoNotOptimize(findTypedSelectorFault(selector, false, {}));
    reportRate(state, selector.size());
}
BENCHMARK(checkATypedSelectorWithAMegabytePseudoClass)->Unit(benchmark::kMillisecond);

void checkATypedSelectorListOfAMegabyte(benchmark::State& state)
{
    std::string selector = "a";
    while (selector.size() < kMegabyte)
        selector += ", .b > c:hover";
    for (auto _ : state)
        benchmark::DoNotOptimize(findTypedSelectorFault(selector, false, {}));
    reportRate(state, selector.size());
}
BENCHMARK(checkATypedSelectorListOfAMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
