#include <gtest/gtest.h>

#include "model/statements/css1_selectors.h"
#include "model/statements/css2_selectors.h"
#include "model/statements/css_at_page_selector.h"
#include "model/statements/selector_explanation.h"
#include "model/statements/statement_parser.h"

using namespace vellicor::statements;

namespace {

const std::string P = "elements marked up as <P>";

std::string explained(std::string_view text) { return selectorFromText(text)->makeExplanation(); }

template <typename Kind>
std::string explainedAs(std::string_view text)
{
    return newSelector<Kind>(text)->makeExplanation();
}

TEST(SelectorExplanation, SaysEachKindInWords)
{
    const std::pair<std::string, std::string> cases[] = {
        {"P", P},
        {"*", "any element"},
        {"", "any element"},
        {".note", "any element with a class=\"note\" attribute. E.g. <P class=\"note\">"},
        {"#main", "any element with an ID=\"main\" attribute. E.g. <P ID=\"main\">"},
        {"P.note", "any element marked up as <P class=\"note\">"},
        {"P#main", "any element marked up as <P ID=\"main\">"},
        {"A:link", "elements marked up as <A> not yet visited"},
        {"A:active", "elements marked up as <A> while they are being clicked"},
        {":hover", "any element while the cursor is over them"},
        {"A:visited", "elements marked up as <A> which have been visited"},
        {"A:focus", "elements marked up as <A> while they have the focus"},
        {"A:LINK", "elements marked up as <A> not yet visited"},
        {"P:foo", P + " with the pseudo-class \":foo\" (unknown to Vellicor)"},
        {"li:not(:first-child)",
         "elements marked up as <li> with the pseudo-class \":not(:first-child)\" (unknown to Vellicor)"},
        {"P:first-line", "the first line of " + P},
        {"P:first-letter", "the first letter of " + P},
        {"P:before", "the content generated before the content of " + P},
        {"P:after", "the content generated after the content of " + P},
        {"a::before", "the content generated before the content of elements marked up as <a>"},
        {"a.visitedlink:first-line", "the first line of any element marked up as <a class=\"visitedlink\">"},
        {"A:hover:before", "the content generated before the content of elements marked up as <A> while the cursor is "
                           "over them"},
        {"button::-moz-focus-inner",
         "the pseudo-element \"::-moz-focus-inner\" (unknown to Vellicor) of elements marked up as <button>"},
        {"::-webkit-file-upload-button",
         "the pseudo-element \"::-webkit-file-upload-button\" (unknown to Vellicor) of any element"},
        {"input[type=\"search\"]::-webkit-search-cancel-button",
         "the pseudo-element \"::-webkit-search-cancel-button\" (unknown to Vellicor) of elements marked up as "
         "<input> where the value of the attribute \"type\" is set to \"search\""},
        {"UL LI", "elements marked up as <LI> inside elements marked up as <UL>"},
        {"DIV UL LI",
         "elements marked up as <LI> inside elements marked up as <UL> inside elements marked up as <DIV>"},
        {"b, strong", "elements marked up as <b>\r\nelements marked up as <strong>"},
        {"H1, UL LI", "elements marked up as <H1>\r\nelements marked up as <LI> inside elements marked up as <UL>"},
        {"UL>LI", "elements marked up as <LI> contained directly inside elements marked up as <UL>"},
        {"H1+P", P + " immediately following elements marked up as <H1>"},
        // Read as child and adjacent selectors, these are groups.
        {"H1>B, H2", "elements marked up as <B> contained directly inside elements marked up as <H1>\r\nelements "
                     "marked up as <H2>"},
        {"H1+P, H2+P", P + " immediately following elements marked up as <H1>\r\n" + P +
                           " immediately following elements marked up as <H2>"},
        {"P:first-child", P + " that are the first child of their parent"},
        {":first-child", "any element that is the first child of its parent"},
        {"P:lang(fr)", P + " with the language encoding \"fr\""},
        {"A[title=x]", "elements marked up as <A> where the value of the attribute \"title\" is set to \"x\""},
        {"A[rel~=x]", "elements marked up as <A> where the value of the attribute \"rel\" includes \"x\""},
        {"A[href]", "elements marked up as <A> where the value of the attribute \"href\" is set"},
        {"*[title]", "any element where the value of the attribute \"title\" is set"},
        {"[title]", "any element where the value of the attribute \"title\" is set"},
        {"[type=\"search\"]", "any element where the value of the attribute \"type\" is set to \"search\""},
        {"[lang|=\"en\"]", "any element where the value of the attribute \"lang\" is \"en\" or begins with \"en-\""},
        {"[class^=\"icon-\"]", "any element where the value of the attribute \"class\" begins with \"icon-\""},
        {":lang(fr)", "any element with the language encoding \"fr\""},
        {":row[3]", "any element in the 3rd row"},
        {"@page:left", "Applies to left pages "},
        {"@page", "Applies to all pages "},
        {"@page cover", "Applies to all pages with the name \"cover\""},
        {"TD:row[2%+1]", "elements marked up as <TD> in every 2nd row, starting with the 1st"},
        {"TD:column[3%]", "elements marked up as <TD> in every 3rd column"},
        {"TD:row[3]", "elements marked up as <TD> in the 3rd row"},
        {"TD:row[0]", "elements marked up as <TD> in every row"},
        {"TR:row-even", "elements marked up as <TR> in the even-numbered rows"},
        {"TD:column-odd", "elements marked up as <TD> in the odd-numbered columns"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(explained(text), expected) << text;
}

TEST(SelectorExplanation, ExplainsSelectorsReadDirectly)
{
    EXPECT_EQ(explainedAs<CssClassSelector>("P."), "");
    EXPECT_EQ(explainedAs<CssClassSelector>("note"), "");
    EXPECT_EQ(explainedAs<CssIdSelector>("#"), "");
    EXPECT_EQ(explainedAs<CssPseudoElementSelector>("P:anything"),
              "the pseudo-element \":anything\" (unknown to Vellicor) of " + P);
    EXPECT_EQ(explainedAs<CssContextualSelector>("UL  LI"),
              "elements marked up as <LI> inside  inside elements marked up as <UL>");
    EXPECT_EQ(explainedAs<CssContextualSelector>("P"), P);
    EXPECT_EQ(explainedAs<CssAttributeSelector>("A[]"), "");
    EXPECT_EQ(explainedAs<CssSelector>("P"), "");
    EXPECT_EQ(explainedAs<CssRowAndColumnSelector>("TD:row[x]"), "elements marked up as <TD> in the x row");

    // A class selector whose element holds a dot is explained from its printed text.
    CssClassSelector compound;
    compound.setBasicSelector("P.x");
    compound.setClass("y");
    EXPECT_EQ(compound.makeExplanation(), "any element marked up as <P class=\"x.y\">");
}

TEST(SelectorExplanation, NeverExplainsASelectorAgainInsideItsOwnExplanation)
{
    // A row selector read directly from a text without ":" is its own element; its explanation
    // reads that element anew and must come back.
    CssRowAndColumnSelector loose;
    loose.setValue(".row+.row");
    EXPECT_EQ(loose.makeExplanation(),
              "any element with a class=\"row\" attribute. E.g. <P class=\"row\"> immediately following any element "
              "with a class=\"row\" attribute. E.g. <P class=\"row\"> in every ");
    EXPECT_EQ(explained(".row+.row"),
              "any element with a class=\"row\" attribute. E.g. <P class=\"row\"> immediately following any element "
              "with a class=\"row\" attribute. E.g. <P class=\"row\">");
}

TEST(SelectorExplanation, ExplainsTextsAsStatements)
{
    EXPECT_EQ(getStatementExplanation(""), "");
    EXPECT_EQ(getStatementExplanation("P {color: red}"), P);
    EXPECT_EQ(getStatementExplanation(" H1"), "elements marked up as <H1>");
    EXPECT_EQ(getStatementExplanation("/* x */"), "A comment. Make sure you place a space after /* and before */");
    EXPECT_EQ(getStatementExplanation("@import \"x.css\";").rfind("@rules enable you to \"import\"", 0), 0u);
    EXPECT_EQ(getStatementExplanation("@charset \"utf-8\";"),
              "Names the character encoding the style sheet is written in.");
    EXPECT_EQ(getStatementExplanation("@-ms-viewport {width: device-width}"),
              "An @rule \"@-ms-viewport\", which Vellicor does not know: it is kept exactly as written.");
}

} // namespace
