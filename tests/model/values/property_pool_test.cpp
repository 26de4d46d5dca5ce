#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/statements/css_declaration.h"
#include "model/values/css_property.h"

using namespace vellicor;

namespace {

// Properties read by declaration blocks share large blocks of room. One kept from each of many
// blocks read (the rest gone with their declarations, a block's room handed out many times over)
// still holds what it read, and reading on after most of them are gone reuses no room still in use.
TEST(PropertyPool, PropertiesKeptFromBlocksGoneOutliveTheirNeighbours)
{
    std::vector<std::shared_ptr<values::CssProperty>> kept;
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const std::string width = std::to_string(i) + "px";
            const std::string name = "--custom-property-" + std::to_string(i);
            auto declaration = statements::declarationFromText("{margin: " + width + " 2px; color: red; " + name +
                                                               ": var(--x); border-top-width: thin}");
            if (i % 97 == 0) {
                for (const auto& property : declaration->getProperties()) {
                    kept.push_back(property);
                    expected.push_back(property->getValue());
                }
            }
        }
        // Half of what was kept goes, freeing most of the room of the blocks it stood in.
        for (std::size_t i = 0; i < kept.size(); i += 2)
            kept[i].reset();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) {
            EXPECT_EQ(kept[i]->getValue(), expected[i]);
        }
    }
    const auto copy = kept.back()->clone();
    kept.clear();
    EXPECT_EQ(copy->getValue(), expected.back());
}

} // namespace
