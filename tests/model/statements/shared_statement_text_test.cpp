#include <gtest/gtest.h>

#include <string>

#include "model/statements/css_at_media_rule.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"

using namespace vellicor::statements;

namespace {

bool liesIn(std::string_view part, std::string_view whole)
{
    return !part.empty() && part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

TEST(SharedStatementText, ACopyKeepsItsTextAndAnEditGetsTextOfItsOwn)
{
    StatementPtr copy;
    StatementPtr kept;
    {
        auto statements = extractStatements(std::string("P {a: b} @media print { Q {c: d} }"));
        copy = statements[1]->clone();
        kept = statements[0];
    }
    // Written over, the memory of the text the statements were read from would show here.
    const std::string other(64, 'x');
    EXPECT_EQ(kept->getTextualRepresentation(), "P {a: b}");
    EXPECT_EQ(copy->getTextualRepresentation(), "@media print { Q {c: d} }");
    EXPECT_EQ(copy->getValue(), "@media print{\r\nQ\r\n{c: d}\r\n}");

    auto& rule = dynamic_cast<CssRuleSet&>(*kept);
    rule.changeProperties("{e: f}");
    EXPECT_FALSE(liesIn(rule.getDeclaration().getTextualRepresentation(), kept->getTextualRepresentation()));
    EXPECT_EQ(rule.getValue(), "P\r\n{e: f}");
}

// An @media rule cut from a style sheet is told whether its block closed; read alone it finds out
// itself. Both must read it the same.
TEST(SharedStatementText, AnAtMediaRuleReadsTheSameCutFromASheetOrAlone)
{
    for (const std::string text : {"@media print { P {a: b} }", "@media print { P {a: b}", "@media print }",
                                   "@media print { P {a: b} Q {c: d", "@media print { P {content: \"}\"} }"}) {
        const auto statements = extractStatements(text);
        ASSERT_EQ(statements.size(), 1u) << text;
        EXPECT_EQ(statements[0]->getValue(), parseStatement(text)->getValue()) << text;
    }
}

// A statement given its own text again reads the same: the text it held is let go only after the
// new one is kept.
TEST(SharedStatementText, AStatementGivenItsOwnTextReadsTheSame)
{
    for (const std::string text : {"/* a note */", "@import url(a.css) print;", "@font-face {src: url(a.ttf)}",
                                   "@media print { P {a: b} }", "P {a: b}", "<!--"}) {
        const StatementPtr statement = parseStatement(text);
        ASSERT_TRUE(statement) << text;
        const std::string printed = statement->getValue();
        statement->setValue(statement->getTextualRepresentation());
        EXPECT_EQ(statement->getValue(), printed) << text;
        EXPECT_EQ(statement->getTextualRepresentation(), text);
    }
}

} // namespace
