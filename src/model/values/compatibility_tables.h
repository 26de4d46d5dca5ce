#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the targeted browsers ("CSS1", "IE4.0", "NS4.0") do not support: one table per browser of
// keys (property names, selector and statement kinds, other topics) with a warning text each.
// Keys compare exactly; a key may stand twice in a table, and only its first row is ever found.
namespace vellicor::values {

struct CompatabilityWarning {
    std::string key;
    std::string text;
    bool operator==(const CompatabilityWarning&) const = default;
};

using CompatabilityTable = std::vector<CompatabilityWarning>;

const CompatabilityTable& getCss1CompatabilityWarnings();
const CompatabilityTable& getIe40CompatabilityWarnings();
const CompatabilityTable& getNs40CompatabilityWarnings();

// The first row of the browser's table with that key; nothing for a key the table lacks and for
// a browser without a table ("IE3.0" and any other name).
std::optional<CompatabilityWarning> getCompatabilityWarning(std::string_view browser, std::string_view key);

// The keys of each table in order, repeated keys included. There is no IE3.0 table: its list is
// empty.
std::vector<std::string> getCss1CompatabilityProblemProperties();
std::vector<std::string> getIe40CompatabilityProblemProperties();
std::vector<std::string> getNs40CompatabilityProblemProperties();
std::vector<std::string> getIe30CompatabilityProblemProperties();

} // namespace vellicor::values
