#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/statements/css_declaration.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"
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

// Statements, selectors and their property lists take their room from the same blocks. A statement
// kept from a style sheet that is gone (on the clipboard, in an undo step) still prints what it
// read, as does a selector copied from one, while more style sheets are read and let go.
TEST(PropertyPool, StatementsAndSelectorsOutliveTheStyleSheetTheyWereReadFrom)
{
    std::vector<statements::StatementPtr> kept;
    std::vector<std::string> expected;
    std::vector<std::unique_ptr<statements::CssSelector>> selectors;
    std::vector<std::string> expectedSelectors;
    for (int sheet = 0; sheet < 30; ++sheet) {
        std::string text;
        for (int i = 0; i < 150; ++i) {
            const std::string n = std::to_string(sheet) + "-" + std::to_string(i);
            text += ".c" + n + " > a:hover {padding: " + std::to_string(i) + "px; color: red}\n@media print {#i" + n +
                    " {margin: 1px 2px}}\n";
        }
        const auto statements = statements::extractStatements(text);
        ASSERT_EQ(statements.size(), 300u);
        for (std::size_t i = static_cast<std::size_t>(sheet) % 7; i < statements.size(); i += 37) {
            kept.push_back(statements[i]);
            expected.push_back(statements[i]->getValue());
            if (const auto* rule = dynamic_cast<const statements::CssRuleSet*>(statements[i].get())) {
                selectors.push_back(rule->getSelector()->clone());
                expectedSelectors.push_back(selectors.back()->getValue());
            }
        }
        // Half of what was kept goes, freeing room in blocks that still hold the rest.
        for (std::size_t i = 0; i < kept.size(); i += 2)
            kept[i].reset();
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) {
            EXPECT_EQ(kept[i]->getValue(), expected[i]);
        }
    }
    for (std::size_t i = 0; i < selectors.size(); ++i)
        EXPECT_EQ(selectors[i]->getValue(), expectedSelectors[i]);
}

} // namespace
