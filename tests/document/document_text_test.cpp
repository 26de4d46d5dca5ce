/*
 * Parses a small style sheet and checks by address that its statements, and the blocks nested in
 * them, are views into the sheet's own text.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/css_style_sheet.h"
#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_rule_set.h"

using namespace vellicor::statements;

namespace {

bool liesIn(std::string_view part, std::string_view whole)
{
    // Equal characters held elsewhere fail here, since only addresses are compared; an empty view
    // is refused because it would prove nothing.
    return !part.empty() && part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

TEST(DocumentText, StatementsAndTheirBlocksViewTheTextTheyWereReadFrom)
{
    vellicor::document::CssStyleSheet sheet;
    sheet.setTextualRepresentation("P {a: b} @media print { Q {c: d} } /* x */");
    ASSERT_TRUE(sheet.parse());
    const std::string_view text = sheet.getTextualRepresentation();
    const auto& statements = sheet.getMainStatements();
    // The P rule, the @media rule and the trailing comment make three; stopping here keeps the
    // indexing below in range.
    ASSERT_EQ(statements.size(), 3u);
    for (const auto& statement : statements)
        EXPECT_TRUE(liesIn(statement->getTextualRepresentation(), text)) << statement->getTextualRepresentation();
    const auto& rule = dynamic_cast<const CssRuleSet&>(*statements[0]);
    EXPECT_TRUE(liesIn(rule.getDeclaration().getTextualRepresentation(), text));
    const auto& media = dynamic_cast<const CssAtMediaRule&>(*statements[1]);
    ASSERT_EQ(media.getStatements().size(), 1u);
    EXPECT_TRUE(liesIn(media.getStatements()[0]->getTextualRepresentation(), text));
}

} // namespace
