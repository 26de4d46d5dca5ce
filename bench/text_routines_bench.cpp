/*
 * Times collapseWhitespace and replaceString on a made-up sheet of 100 and of 10,000 rules, built
 * before the timed loop, to show whether the rate holds as the text grows.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/text_routines.h"

using namespace vellicor::foundation;

namespace {

// A style sheet's worth of text with runs of white space of every kind.
std::string sampleSheet(std::size_t rules)
{
    std::string text;
    // A rule takes 51 bytes plus the digits of its number, so 100 rules make 5,290 bytes.
    for (std::size_t i = 0; i < rules; ++i)
        text += "H1.note" + std::to_string(i) + " {\r\n\tcolor :  red;\r\n\tmargin:\t0 auto ;\r\n}\r\n\r\n";
    return text;
}

void collapseWhitespaceOfASheet(benchmark::State& state)
{
    const std::string text = sampleSheet(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(collapseWhitespace(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(collapseWhitespaceOfASheet)->Arg(100)->Arg(10000);

void replacePairsOfBlanks(benchmark::State& state)
{
    const std::string text = sampleSheet(static_cast<std::size_t>(state.range(0)));
    // One blank is replaced by two, so each replacement lengthens the result by a byte.
    for (auto _ : state)
        benchmark::DoNotOptimize(replaceString(text, " ", "  "));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(replacePairsOfBlanks)->Arg(100)->Arg(10000);

} // namespace
