/*
 * Measures how fast declaration texts are parsed into properties and their values read back, using
 * Google Benchmark. The texts are built once from the property table's names plus a few fixed
 * ones, before the clock starts, so the timed loop holds only parsing and getValue(). Nothing is
 * random: the same table and count give the same texts, which keeps runs comparable.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/values/css_property.h"
#include "model/values/property_table.h"

using namespace vellicor::values;

namespace {

// Declaration texts as real style sheets hold them: every known name with values of every kind,
// some in capitals, some that only a generic property can keep, and unknown names.
std::vector<std::string> sampleDeclarations(std::size_t count)
{
    std::vector<std::string> names;
    // Classes without a CSS name are left out, since their text would begin with the colon.
    for (const PropertyClass* c : propertyTable().classes())
        if (!c->cssName().empty())
            names.emplace_back(c->cssName());
    for (const char* unknown : {"-webkit-transition", "box-sizing", "COLOR", "--brand-color", "*zoom"})
        names.emplace_back(unknown);
    const char* values[] = {"red",
                            "Red",
                            "#fff",
                            "#A0B1C2",
                            "rgb(255, 0, 0)",
                            "transparent",
                            "10px",
                            "10PX",
                            "-1.5em",
                            "0",
                            "50%",
                            "auto",
                            "inherit",
                            "none",
                            "block",
                            "url(img/a%20b.png)",
                            "rect(1px 2px 3px 4px)",
                            "21cm 29.7cm",
                            "calc(100% - 2em)",
                            "flex",
                            "5",
                            "red !important",
                            "table-cell",
                            "hidden"};
    std::vector<std::string> declarations;
    declarations.reserve(count);
    std::size_t v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        v = (v * 7 + 3) % std::size(values);
        // Names are taken in turn, so each appears once `count` reaches the number of names; the
        // fixed names above keep the divisor from being zero.
        declarations.push_back(names[i % names.size()] + ": " + values[v]);
    }
    return declarations;
}

void parseAndPrintDeclarations(benchmark::State& state)
{
    const std::vector<std::string> declarations = sampleDeclarations(static_cast<std::size_t>(state.range(0)));
    // Length of one pass over the texts, summed here so that the timed loop does no counting.
    std::size_t bytes = 0;
    for (const std::string& d : declarations)
        bytes += d.size();
    for (auto _ : state) {
        for (const std::string& d : declarations) {
            const auto property = CssProperty::parse(d);
            // Keeps the compiler from dropping the call because its result is otherwise unused.
            benchmark::DoNotOptimize(property->getValue());
        }
    }
    // Totals cover all passes: 10 iterations over 50000 texts report 500000 items. They are set
    // after the loop, when the iteration count is final.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * declarations.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// The argument reaches the function as state.range(0), the number of texts in a pass.
BENCHMARK(parseAndPrintDeclarations)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
