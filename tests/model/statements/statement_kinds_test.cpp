#include <gtest/gtest.h>

#include <string>

#include "model/statements/css_comment.h"
#include "model/statements/css_rule_set.h"
#include "model/statements/statement_parser.h"
#include "model/syntax/css_text_scanner.h"
#include "model/values/css_property.h"

using namespace vellicor::statements;

namespace {

const std::string kCommentExplanation = "A comment. Make sure you place a space after /* and before */";

TEST(RuleSet, ReadsItsSelectorAndDeclarationAndPrintsThemFromTheirParts)
{
    const auto rule = newStatement<CssRuleSet>("P {color: red}");
    EXPECT_EQ(rule->getDeclaration().getTextualRepresentation(), "{color: red}");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red}");
    EXPECT_EQ(rule->getName(), "P");
    EXPECT_EQ(rule->getExplanation(), "elements marked up as <P>");
    EXPECT_TRUE(rule->isValid());

    EXPECT_EQ(newStatement<CssRuleSet>("P")->getValue(), "P\r\n{}");
    // Text that was not folded on reading (pasted, or printed before) reads the same.
    EXPECT_EQ(newStatement<CssRuleSet>("UL\r\n\tLI\r\n{color: red}")->getValue(), "UL LI\r\n{color: red}");
    // A brace inside a quoted attribute value or a comment opens no block.
    EXPECT_EQ(newStatement<CssRuleSet>("a[title=\"{\"] {color: red}")->getValue(), "a[title=\"{\"]\r\n{color: red}");
    EXPECT_EQ(newStatement<CssRuleSet>("a /* { */ {color: red}")->getValue(), "a /* { */\r\n{color: red}");
    // A rule that was never read prints without a selector.
    EXPECT_EQ(CssRuleSet().getValue(), "\r\n{}");
}

TEST(RuleSet, ChangePropertiesMergesTheBlocksOfTheEditedTextAndKeepsTheSelector)
{
    const auto rule = newStatement<CssRuleSet>("P {color: red}");
    const CssSelector* selector = rule->getSelector();
    rule->changeProperties("P {color: red} Q {z-index: 1}");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red;\r\nz-index: 1}");
    EXPECT_EQ(rule->getSelector(), selector);

    rule->changeProperties("P\r\n{color: red;\r\nfont-size: 12pt}");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red;\r\nfont-size: 12pt}");
    rule->changeProperties("color: blue");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: blue}");
    // A block nested in the declarations stays whole; a stray brace can never close the rule.
    rule->changeProperties("@page {margin: 1in; @top-center { content: \"{x}\" }}");
    EXPECT_EQ(rule->getValue(), "P\r\n{margin: 1in; @top-center { content: \"{x}\" }}");
    rule->changeProperties("color: red} Q {z-index: 1");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red Q z-index: 1}");
    // The comments shown in the rule's text come back to their places.
    rule->changeProperties("P\r\n{color: red; /* brand */\r\nz-index: 1}");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red; /* brand */\r\nz-index: 1}");
}

TEST(RuleSet, AnEditedRuleReadsBackAsItPrints)
{
    // The rule's text read again, from its file or as the next edit, gives the same text.
    const std::string edits[] = {
        // A backslash before the "}", a nested block first, a bracket left open.
        "a: b\\}",
        "{{}}",
        "{{}} a: b",
        "(a: b",
        "a(: b; c: d",
        // Typed line ends, in a value, a comment, or a comment or string the edit leaves open.
        "a: b\r\n  c",
        "a: b; /* x\r\n  y */",
        "a: b; /* open\r\n  comment",
        "a: \"open\r\n",
        // Found by the fuzz entry point: an @rule in the block that a line end cut off in a string.
        "@ }\n\" attr(\n",
        // A line end or backslash ending a name, a string in an @rule or a text before a comment;
        // comments that touch; a bracket left open in a nested block.
        "\"\n:",
        "\\\r:",
        "@\"\n;/*\"{",
        "\":\n/*\";",
        "u/**//*",
        "{{[}}:/*",
        "{\":\n}e:",
        "y:\"\\\n\n",
        // A name that is an escaped blank keeps it, or its backslash would escape the colon.
        "\\ :",
        // A stray brace removed makes a url of what follows it.
        "@url}(x\")}",
        // The comment of a declaration that prints nothing goes with the declaration before it.
        "b:; background-color: ; @m",
        // ... or before that one, when it prints nothing too; so does a dropped one's comment.
        "@;background-color:;background-color:;/**/",
        "x: y; background-color: ; margin-top: 1px /*c*/; margin-top: 2px",
        // A comment joined to a text that ends in a hexadecimal escape, whose blank would end it.
        "':'\\2/*",
        // A byte-order mark typed at the start of an edit is a character like any other.
        "\xEF\xBB\xBFurl(:/*",
        // Blanks before the line end that cuts off a string are in the string.
        "ty}{\"] {xx:}.o \n\n/*} */\n}\n| i",
    };
    for (const auto& edit : edits) {
        const auto rule = newStatement<CssRuleSet>("P {}");
        rule->changeProperties(edit);
        const std::string printed = rule->getValue();
        EXPECT_EQ(newStatement<CssRuleSet>(vellicor::syntax::collapseStyleSheetWhitespace(printed))->getValue(),
                  printed)
            << edit;
        rule->changeProperties(printed);
        EXPECT_EQ(rule->getValue(), printed) << edit;
    }
    // A block nested at the edit's start or end keeps its braces.
    const auto rule = newStatement<CssRuleSet>("P {}");
    rule->changeProperties("{{}}");
    EXPECT_EQ(rule->getValue(), "P\r\n{{}}");
}

TEST(RuleSet, ChangeSelectorKeepsTheDeclarationObject)
{
    const auto rule = newStatement<CssRuleSet>("P {color: red}");
    const CssDeclaration* declaration = &rule->getDeclaration();
    rule->changeSelector("H1");
    EXPECT_EQ(&rule->getDeclaration(), declaration);
    EXPECT_EQ(rule->getValue(), "H1\r\n{color: red}");
}

TEST(RuleSet, ForwardsAChangedPropertyToItsDeclaration)
{
    const auto rule = newStatement<CssRuleSet>("P {color: red}");
    rule->propertyHasChanged(vellicor::values::CssProperty::parse("z-index: 1"));
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red;\r\nz-index: 1}");
}

TEST(RuleSet, ACopyOwnsCopiesOfItsSelectorAndDeclaration)
{
    const auto rule = newStatement<CssRuleSet>("P {color: red}");
    const auto copy = rule->clone();
    auto& copied = dynamic_cast<CssRuleSet&>(*copy);
    EXPECT_NE(copied.getSelector(), rule->getSelector());
    copied.getDeclaration().getProperties().at(0)->setValue("blue");
    copied.changeSelector("H1");
    EXPECT_EQ(rule->getValue(), "P\r\n{color: red}");
    EXPECT_EQ(copied.getValue(), "H1\r\n{color: blue}");
}

TEST(Comment, TakesItsBodyAndPrintsAsWritten)
{
    struct Case {
        std::string text, body, printed;
    };
    const Case cases[] = {
        {"/* a */", "a", "/* a */"},
        {"/*a*/", "a", "/*a*/"},
        {"/**/", "", "/**/"},
        {"/*! keep */", "! keep", "/*! keep */"},
        {"/*/", "/", "/* / */"},
        // What is no whole comment prints as one.
        {"/* a", "a", "/* a */"},
        {"note", "note", "/* note */"},
        {"", "", "/*  */"},
    };
    for (const auto& c : cases) {
        const auto comment = newStatement<CssComment>(c.text);
        EXPECT_EQ(comment->getComment(), c.body) << c.text;
        EXPECT_EQ(comment->getValue(), c.printed) << c.text;
        EXPECT_EQ(comment->getName(), "/*Comment*/");
        EXPECT_EQ(comment->getExplanation(), kCommentExplanation);
    }
}

TEST(Comment, ChangePropertiesReadsTheEditedText)
{
    const auto comment = newStatement<CssComment>("/* old */");
    comment->changeProperties("/* new */");
    EXPECT_EQ(comment->getComment(), "new");
    EXPECT_EQ(comment->getValue(), "/* new */");
    comment->changeSelector("P");
    EXPECT_EQ(comment->getValue(), "/* new */");
}

TEST(HtmlCommentToken, IsItsOwnTextAndName)
{
    for (const std::string token : {"<!--", "-->"}) {
        const auto statement = newStatement<CssHtmlCommentToken>(token);
        EXPECT_EQ(statement->getValue(), token);
        EXPECT_EQ(statement->getName(), token);
        EXPECT_EQ(statement->getExplanation(), "An HTML Comment tag.");
        statement->changeProperties("P {color: red}");
        EXPECT_EQ(statement->getValue(), token);
    }
}

TEST(StatementParser, ChoosesTheKindByHowTheTextBegins)
{
    struct Case {
        std::string text, kind;
    };
    const Case cases[] = {
        {"P {color: red}", "CSS Rule Set"},
        // A lone "@" as well: as a rule set it printed a block that read back as an @rule.
        {"@", "CSS @rule"},
        {"/* x */", "CSS Comment"},
        {"@media print { }", "CSS At Media Rule"},
        {"@media(min-width: 768px) { }", "CSS At Media Rule"},
        {"@page:first {margin: 0}", "CSS At Page Rule"},
        {"@page{margin: 0}", "CSS At Page Rule"},
        {"@font-face {src: url(a.ttf)}", "CSS At Font Face Rule"},
        {"@import url(a.css);", "CSS @rule"},
        {"@charset latin1;", "CSS @rule"},
        {"@MEDIA print { }", "CSS @rule"},
        // A browser ignores these: kept as read, never turned into rules that apply.
        {"@mediaprint { P {color: red} }", "CSS @rule"},
        {"@pages {margin: 0}", "CSS @rule"},
        // Ended at a ";" before any block: no rule of those kinds.
        {"@media print;", "CSS @rule"},
        {"@page :first;", "CSS @rule"},
        {"@font-face;", "CSS @rule"},
        {"<!--", "CSS HTML Comment Token"},
        {"-->", "CSS HTML Comment Token"},
    };
    for (const auto& c : cases) {
        const StatementPtr statement = parseStatement(c.text);
        ASSERT_TRUE(statement) << c.text;
        EXPECT_EQ(statement->className(), c.kind) << c.text;
    }
    EXPECT_EQ(parseStatement("@")->getName(), "@");
    EXPECT_EQ(parseStatement("@")->getValue(), "@");
    EXPECT_EQ(parseStatement("@mediaprint { P {color: red} }")->getValue(), "@mediaprint { P {color: red} }");
    EXPECT_EQ(parseStatement("@media print;")->getValue(), "@media print;");
}

TEST(StatementParser, MakesNoStatementOfTextWithoutOne)
{
    EXPECT_EQ(parseStatement(""), nullptr);
    EXPECT_TRUE(extractStatements("   ").empty());
}

TEST(StatementParser, ABlockWithoutASelectorIsARuleForEveryElement)
{
    const StatementPtr rule = parseStatement("{color: red}");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->getValue(), "*\r\n{color: red}");
}

TEST(StatementParser, ExtractsTheStatementsOfAStyleSheetInOrder)
{
    const auto statements = extractStatements(
        "P {a: b} /* note */ @import url(a.css); @media print { Q {c: d} } <!-- R {e: f} -->");
    std::vector<std::string> kinds;
    for (const auto& statement : statements)
        kinds.emplace_back(statement->className());
    EXPECT_EQ(kinds, (std::vector<std::string>{"CSS Rule Set", "CSS Comment", "CSS @rule", "CSS At Media Rule",
                                               "CSS HTML Comment Token", "CSS Rule Set", "CSS HTML Comment Token"}));
    EXPECT_EQ(statements[3]->getValue(), "@media print{\r\nQ\r\n{c: d}\r\n}");
}

// A style sheet's @media rules are cut with the sheet, in one pass; their statements must be those
// that reading the rule's text alone gives, which cuts its inside on its own.
TEST(StatementParser, AMediaRuleCutWithItsSheetReadsAsItsTextAlone)
{
    const std::vector<std::string> sheets{
        "@media print { Q {c: d} } P {a: b}",
        "@media print { a } P {a: b}",
        "@media print { a   } @media screen { @import x }",
        "@media print { @import x; b {c: d} @page {margin: 0} }",
        "@media print { @media screen { a {b: c} } d } e {f: g}",
        "@media print { a {b: \"}\"} /* } */ c {d: url(})} }",
        "@media print { a {b: c} \"open\n } d {e: f}",
        "@media print { a {b: c} <!-- d {e: f} --> }",
        "@media print { a {b: c}",
        "@media print { a {b: c} @media screen { d",
        "@media print { a {b: c} @x",
        "@media print { a \\}",
        "@media print { a {b: c} \\ }",
        "@media print { a {b: \"c\\\n   } d {}",
        "@media{}@media {}@media x{ }",
        "@media print { /* unclosed",
        "@media print { } } a {b: c}",
    };
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        for (const auto& statement : extractStatements(sheet)) {
            const auto alone = parseStatement(statement->getTextualRepresentation());
            ASSERT_TRUE(alone);
            EXPECT_EQ(statement->getValue(), alone->getValue());
        }
    }
}

TEST(StatementParser, KeepsMediaRulesNestedDeeperThanAnyStyleSheetAsRead)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "@media print { ";
    text += "P {color: red}";
    for (int i = 0; i < 5000; ++i)
        text += " }";
    const auto statements = extractStatements(text);
    ASSERT_EQ(statements.size(), 1u);
    const std::string printed = statements[0]->getValue();
    EXPECT_NE(printed.find("P {color: red}"), std::string::npos);
    EXPECT_EQ(extractStatements(printed).at(0)->getValue(), printed);
}

} // namespace
