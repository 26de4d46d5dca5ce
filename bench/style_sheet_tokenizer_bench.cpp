/*
 * Measures how fast a generated style sheet is tokenized, has its white space folded, and is
 * folded and then cut into statement texts. The three benchmarks read one shared text and count
 * their rate in bytes of that unfolded text, so their figures can be compared directly.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "generated_style_sheet.h"
#include "model/syntax/css_text_scanner.h"
#include "model/syntax/style_sheet_tokenizer.h"

using namespace vellicor::syntax;

namespace {

const std::string& sheet()
{
    static const std::string text = vellicor::bench::generatedStyleSheet();
    return text;
}

void reportRate(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    // kIsRate divides the total by the measured time: 10 iterations over 2,000,000 bytes give 20,
    // which over half a second reads as 40 MB/s.
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * bytes) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void tokenizeAGeneratedStyleSheet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tokenizeStyleSheet(sheet()));
    reportRate(state, sheet().size());
}
BENCHMARK(tokenizeAGeneratedStyleSheet)->Unit(benchmark::kMillisecond);

void foldAGeneratedStyleSheet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(collapseStyleSheetWhitespace(sheet()));
    reportRate(state, sheet().size());
}
BENCHMARK(foldAGeneratedStyleSheet)->Unit(benchmark::kMillisecond);

// What opening does with the text before parsing: fold it, then cut it into statement texts,
// each a view into the folded text.
void foldAndExtractAGeneratedStyleSheet(benchmark::State& state)
{
    for (auto _ : state) {
        // Folding anew in each iteration keeps its cost in the time; the string must outlive the
        // views cut from it.
        const std::string folded = collapseStyleSheetWhitespace(sheet());
        StatementTexts texts(folded);
        std::size_t count = 0;
        for (StatementText statement; texts.next(statement);)
            ++count;
        // Using the count keeps the extraction loop from being optimized away.
        benchmark::DoNotOptimize(count);
    }
    reportRate(state, sheet().size());
}
BENCHMARK(foldAndExtractAGeneratedStyleSheet)->Unit(benchmark::kMillisecond);

} // namespace
