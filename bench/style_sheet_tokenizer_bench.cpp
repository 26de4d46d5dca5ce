#include <benchmark/benchmark.h>

#include <string>

#include "document/css_text_scanner.h"
#include "document/style_sheet_tokenizer.h"

using namespace vellicor::document;

namespace {

// About a megabyte of style sheet in the manner of current frameworks: rule sets with custom
// properties, strings and data URIs, comments, media queries holding nested blocks, keyframes and
// font faces.
std::string generatedStyleSheet()
{
    constexpr std::size_t target = 1 << 20;
    std::string text = "@charset \"UTF-8\";\n/*! generated | MIT License */\n:root {\n  --brand: #0d6efd;\n}\n";
    for (std::size_t i = 0; text.size() < target; ++i) {
        const std::string n = std::to_string(i);
        text += "/* component " + n + " */\n";
        text += ".btn-" + n + ", .btn-" + n + ":hover > .icon::before {\n"
                "  display: inline-block;\n  padding: calc(.375rem + 1px) .75rem;\n"
                "  font-family: \"Segoe UI\", system-ui, sans-serif;\n"
                "  background: url(data:image/svg+xml;base64,PHN2ZyB4bWxucz0i) no-repeat center / 1rem;\n"
                "  color: var(--brand) !important;\n}\n";
        text += ".quote-" + n + "::after { content: \"}\\201D  {\"; *zoom: 1 }\n";
        if (i % 8 == 0) {
            text += "@media (min-width: 768px) {\n  .col-" + n + " { flex: 0 0 auto; width: 50%; }\n"
                    "  @supports (display: grid) { .grid-" + n + " { display: grid; } }\n}\n";
            text += "@keyframes fade-" + n + " { from { opacity: 0; } to { opacity: 1; } }\n";
            text += "@font-face { font-family: \"F" + n + "\"; src: url(f.woff2) format(\"woff2\"), url('f.woff'); }\n";
        }
    }
    return text;
}

const std::string& sheet()
{
    static const std::string text = generatedStyleSheet();
    return text;
}

void reportRate(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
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

// What opening does with the text before parsing: fold it, then cut it into statement texts.
void foldAndExtractAGeneratedStyleSheet(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(extractStatementTexts(collapseStyleSheetWhitespace(sheet())));
    reportRate(state, sheet().size());
}
BENCHMARK(foldAndExtractAGeneratedStyleSheet)->Unit(benchmark::kMillisecond);

} // namespace
